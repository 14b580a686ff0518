#pragma once

#include <QString>
#include <optional>

namespace panuvo::testing {

// Puts this process in a mount namespace of its own, where it may mount file
// systems that no other process sees and that end with it. Root needs
// nothing more. Any other user first enters a user namespace of its own,
// where its user and group ids stay as they are and where it holds the
// power to mount; the kernel allows that when user.max_user_namespaces is
// above 0 (and, on Debian's kernels, kernel.unprivileged_userns_clone is 1,
// the default). There the process also passes every permission check on
// its own files, as root does on every file; the programs it starts have no
// such power, so the tests of what a mode refuses still run them. Only a
// process of a single thread may enter; a second call does nothing.
// Nothing when the process is in, else why not.
std::optional<QString> enter_private_mounts();

} // namespace panuvo::testing
