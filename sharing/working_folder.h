#pragma once

#include <QString>

namespace panuvo {

// The process's working folder, where a PDF saved under a typed name goes.
struct WorkingFolder {
    // Absolute. Once the folder was deleted while the program ran, getcwd
    // has no path for it, and this is the path the kernel kept for it.
    QString path;
    // Deleted while the program is in it: the kernel refuses a new file there.
    bool deleted = false;
};

WorkingFolder working_folder();

} // namespace panuvo
