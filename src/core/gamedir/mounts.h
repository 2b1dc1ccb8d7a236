#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// The mount points of local file systems that can hold files, from the text of
// /proc/self/mountinfo: "/" first, then the rest in mount order, each once. Virtual file
// systems (proc, sysfs, tmpfs and the like) and network file systems are left out.
std::vector<std::string> localMountPoints(std::string_view mountInfo);

} // namespace velmorax
