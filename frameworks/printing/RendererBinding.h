#pragma once

#include "TypesetApi.h"

#include <QString>

class TLibraryUnit;

// typeset.so bound at run time. Each variable holds the entry point of its name while the
// library is bound and is null otherwise; nothing may call them before InitTypesetter succeeded.
extern TTypeset_CreateObject Typeset_CreateObject;
extern TTypeset_FreeObject Typeset_FreeObject;
extern TTypeset_LoadXML Typeset_LoadXML;
extern TTypeset_BuildTree Typeset_BuildTree;
extern TTypeset_Paginate Typeset_Paginate;
extern TTypeset_Render Typeset_Render;
extern TTypeset_RenderRange Typeset_RenderRange;
extern TTypeset_Reset Typeset_Reset;
extern TTypeset_GetSavedPagesFileCount Typeset_GetSavedPagesFileCount;
extern TTypeset_GetSavedPagesFiles Typeset_GetSavedPagesFiles;
extern TTypeset_GetDocTitle Typeset_GetDocTitle;
extern TTypeset_GetPageCount Typeset_GetPageCount;
extern TTypeset_SetScale Typeset_SetScale;
extern TTypeset_SetKey Typeset_SetKey;
extern TTypeset_Encode Typeset_Encode;
extern TTypeset_Decode Typeset_Decode;
extern TTypeset_GetChildNodeCount Typeset_GetChildNodeCount;
extern TTypeset_GetChildNodes Typeset_GetChildNodes;
extern TTypeset_GetNodeType Typeset_GetNodeType;
extern TTypeset_GetPropertyCount Typeset_GetPropertyCount;
extern TTypeset_GetPropertyName Typeset_GetPropertyName;
extern TTypeset_GetPropertyValue Typeset_GetPropertyValue;
extern TTypeset_FindPropertyIndex Typeset_FindPropertyIndex;

TLibraryUnit& Typesetlib();
// Loads the library at path and binds every entry point. Throws Exception "Cannot initialize
// typeset.so" when the file does not load and "Cannot initialize typeset.so." when an entry
// point is missing; the library is then not loaded and every variable is null.
void InitTypesetter(const QString& path);
void FreeTypesetter();
