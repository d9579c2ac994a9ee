/*
 * Makes the page an embedded child widget instead of a separate window.
 */
#include "AppSettingsFrame.h"

TAppSettingsFrame::TAppSettingsFrame(QWidget* parent) : TBaseForm(parent)
{
    setWindowFlags(Qt::Widget);
}
