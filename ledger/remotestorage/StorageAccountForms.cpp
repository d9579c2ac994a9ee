/*
 * Maps the account's TLS settings to zero-based rows of two lists and back: mode 2 is row 1,
 * version 3 is row 2.
 */
#include "StorageAccountForms.h"

#include <QComboBox>

namespace Remotefilestorage {

void SelectTLSMode(QComboBox& list, int mode)
{
    if (mode == 1 || mode == 2)
        list.setCurrentIndex(mode - 1);
}

int TLSModeOf(const QComboBox& list)
{
    // With no row chosen (index -1) this gives 2.
    return list.currentIndex() == 0 ? 1 : 2;
}

void SelectTLSVersion(QComboBox& list, int version)
{
    if (version >= 1 && version <= 3)
        list.setCurrentIndex(version - 1);
}

int TLSVersionOf(const QComboBox& list)
{
    const int index = list.currentIndex();
    return index == 0 ? 1 : index == 1 ? 2 : 3;
}

} // namespace Remotefilestorage
