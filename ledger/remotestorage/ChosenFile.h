#pragma once

#include <QString>

#include <optional>

class UiServices;
struct FileDialogRequest;

namespace Remotefilestorage {

enum class FileChoice
{
    Open,
    Save
};

// The file the user picks in the desktop's dialog, the arrow shown over a wait cursor while it
// is open; nullopt when the user cancels.
std::optional<QString> ChooseFile(UiServices& ui, const FileDialogRequest& request,
                                  FileChoice choice);

} // namespace Remotefilestorage
