#include "AppSettingsFrm.h"

TAppSettingsFrame::TAppSettingsFrame(QWidget* parent) : TBaseForm(parent)
{
    // The dialog places the page: no centring of its own.
    setWindowFlags(Qt::Widget);
}
