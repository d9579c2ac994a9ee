/*
 * Pins down the ids, order, default values and stored size of the system objects. The order of the
 * properties matters beyond looks: it is also the order in which their values follow each other in
 * a stream, so moving one changes the stored form.
 */
#include "Dictionaries.h"
#include "SystemObjects.h"
#include "TestSupport.h"

#include "Stream.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<unsigned> Ids(const TBasicDataObject& o)
{
    QList<unsigned> ids;
    for (int i = 0; i < o.GetPropertyCount(); ++i)
        ids.append(o.GetProperty(i)->PropertyId());
    return ids;
}

QStringList Values(const TBasicDataObject& o)
{
    QStringList values;
    for (int i = 0; i < o.GetPropertyCount(); ++i)
        values.append(o.GetProperty(i)->GetAsString());
    return values;
}

} // namespace

TEST(SystemObjects, PropertiesDefaultsAndOrder)
{
    TSystemUserBase user;
    EXPECT_EQ(Ids(user), QList<unsigned>({2, 3, 4, 5, 6, 7, 8}));
    // Values match the ids above by position: 5 and 7 start as 1, 8 as day zero, the others empty.
    EXPECT_EQ(Values(user),
              QStringList({u""_s, u""_s, u""_s, u"1"_s, u""_s, u"1"_s, u"1899-12-30 00:00:00"_s}));
    TSystemSettingsBase settings;
    EXPECT_EQ(settings.Id(), 1u);
    EXPECT_EQ(settings.ObjectType(), 5);
    EXPECT_EQ(Values(settings), QStringList({u"0"_s}));
    EXPECT_EQ(Ids(TSystemEvent()), QList<unsigned>({912}));
    EXPECT_EQ(Ids(TSystemObjectHistory()), QList<unsigned>({22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(Ids(TSystemHistory()), QList<unsigned>({62, 63, 64, 65}));
    EXPECT_EQ(Ids(TSystemObject()), QList<unsigned>({12, 13, 14, 15}));
    EXPECT_EQ(Values(TSystemSession()).last(), u"0"_s);
    EXPECT_EQ(Ids(TSystemDatabase()), QList<unsigned>({162, 163}));
}

TEST(SystemObjects, StreamsReadEveryPropertyWhateverTheVersion)
{
    UseTestFactory();
    TSystemObjectHistory written;
    written.P22.SetValue(1);
    // Properties 22 and 29 are the first and the last. If any between them were skipped on
    // reading, the last value would come from the wrong bytes.
    written.P29.SetValue(8);
    TMemoryStream buffer;
    written.WriteToStream(buffer);
    // Eight values and nothing else, 44 bytes in all: no header and no ids.
    EXPECT_EQ(buffer.Bytes().size(), 4 + 4 + 8 * 3 + 4 * 3);
    EXPECT_EQ(buffer.Bytes().left(4), QByteArray("\x01\x00\x00\x00", 4));
    TSystemObjectHistory read;
    buffer.SetPosition(0);
    read.ReadFromStream(buffer, "TS100VAR20");
    EXPECT_EQ(read.P29.GetValue(), 8u);
}
