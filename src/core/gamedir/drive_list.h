#pragma once

#include <string>
#include <vector>

namespace velmorax {

// One drive: its root folder, ending in the separator, and whether it can be read now.
struct Drive {
    std::string root;
    bool ready = true;

    bool operator==(const Drive&) const = default;
};

// The drives of the system in the order the drive lists show them.
class DriveList {
public:
    virtual ~DriveList() = default;
    virtual std::vector<Drive> drives() = 0;
};

} // namespace velmorax
