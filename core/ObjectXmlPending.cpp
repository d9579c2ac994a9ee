// Stand-in readers while the XML kit is not part of the build: every reply is unreadable.
#include "DataObject.h"
#include "DatabaseClient.h"
#include "ObjectList.h"
#include "SelectQuery.h"

using namespace Qt::StringLiterals;

bool TBasicDataObject::ReadFromXMLText(const QByteArray&, bool) { return false; }
bool TBasicDataObject::ReadFromXMLTextGeneric(const QByteArray&) { return false; }
void TBasicDataObject::ReadRecordAttributes(const XMLElement&, bool) {}
void TBasicDataObject::ReadFromXML(const XMLElement&, bool, bool) { RaiseInvalidResponse(); }
void TBasicDataObject::ReadFromXMLGeneric(const XMLElement&) { RaiseInvalidResponse(); }
void TBasicObjectList::ReadFromXML(const XMLElement&, bool, bool) { RaiseInvalidResponse(); }
void TBasicObjectList::ReadFromXMLGeneric(const XMLElement&) { RaiseInvalidResponse(); }
void TSelectResult::LoadFromStream(QIODevice&) { RaiseInvalidResponse(); }
