#pragma once

#include "core/gamedir/drive_list.h"

namespace velmorax::test {

// A drive list given by the test, for example temporary folders standing in for drives.
class FixedDriveList final : public DriveList {
public:
    std::vector<Drive> list;
    std::vector<Drive> drives() override { return list; }
};

} // namespace velmorax::test
