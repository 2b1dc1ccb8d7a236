#pragma once

#include "core/gamedir/drive_list.h"
#include "core/gamedir/install_source.h"

namespace velmorax {

// The game's install path: on Windows from the registry, else (and for Steam installs) from
// the Steam libraries that hold the game, or from the Wine prefix. Every install found is
// reported, so that the player can choose.
class QtInstallSource final : public InstallSource {
public:
    InstallInfo read() override;
};

// The drives: on Windows the drive roots, elsewhere the mounted local file systems.
class QtDriveList final : public DriveList {
public:
    std::vector<Drive> drives() override;
};

} // namespace velmorax
