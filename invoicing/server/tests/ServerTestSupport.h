#pragma once

#include "DBServer.h"
#include "DBStorage.h"

#include <QByteArrayList>
#include <QString>

#include <initializer_list>
#include <utility>

class TBasicDataObject;

// A fresh process-wide invoicing store with the invoicing factory and query builder, and the
// handler on it.
TDBServer& FreshServer();

// A stored object of the type with the given property texts (not bare: with its sub-objects'
// links as given).
TBasicDataObject& Stored(int type, std::initializer_list<std::pair<unsigned, QString>> values = {});

struct Reply
{
    QByteArrayList Lines; // the content lines of a good reply
    int Error = 0;        // the code of a "FAIL" reply with a code
    bool BareFail = false;
};

// One request through the handler, its reply read as the database client reads it.
Reply Send(std::initializer_list<std::pair<const char*, QString>> values);
// Action 51 with the sub-action and the values.
Reply SendSub(int exaction, std::initializer_list<std::pair<const char*, QString>> values = {});
