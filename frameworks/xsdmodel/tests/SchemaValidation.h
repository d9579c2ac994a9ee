#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Validates a document against an official schema with libxml2, offline: the schema's imports
// resolve through the catalog of the repository's schemas folder, and nothing is fetched from the
// network. schema is relative to that folder ("jpk/Schemat_JPK_V7M(3)_v1-0E.xsd") or absolute (a
// wrapper schema that imports official ones by their published address). The failure
// message holds libxml2's complaints.
testing::AssertionResult ValidatesAgainstSchema(const QByteArray& document, const QString& schema);

// The repository's schemas folder.
QString SchemasDir();
