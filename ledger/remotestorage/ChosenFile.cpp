/*
 * Runs the open or save dialog under an arrow cursor and reduces its answer to the first file,
 * taking a cancel and an empty list alike as nullopt.
 */
#include "ChosenFile.h"

#include "UiServices.h"

namespace Remotefilestorage {

std::optional<QString> ChooseFile(UiServices& ui, const FileDialogRequest& request,
                                  FileChoice choice)
{
    std::optional<FileDialogResult> chosen;
    {
        ArrowCursor arrow(ui);
        chosen = choice == FileChoice::Open ? ui.OpenFile(request) : ui.SaveFile(request);
    }
    if (!chosen || chosen->Files.isEmpty())
        return std::nullopt;
    return chosen->Files.first();
}

} // namespace Remotefilestorage
