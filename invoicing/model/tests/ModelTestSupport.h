#pragma once

#include "AppCommons.h"
#include "DatabaseClient.h"

#include <QByteArrayList>

#include <functional>
#include <map>
#include <vector>

// Makes the invoicing factory the core's default (once per process).
void UseInvoicingFactory();

// The deliverable that ThisDeliverable() answers in these tests (the main program's unless set).
void SetTestDeliverable(TDeliverable deliverable);

// Document languages served to the real lingo.so from texts by resource id: each pair is a
// language code and the resource id of its text. The previous shells are freed first.
void LoadTestDocLanguages(const std::map<int, QByteArray>& texts,
                          const std::vector<std::pair<int, int>>& languages);
// Frees the shells and forgets the languages.
void UnloadTestLanguages();

// A database client that records every request it is given and answers from a script.
class ScriptedClient : public TDatabaseClient
{
public:
    ScriptedClient();
    ~ScriptedClient() override;

    void Execute(TStream& stream, const TRequest* request = nullptr) override;

    // The reply body of the next requests; a reply that throws raises instead.
    std::function<QByteArray(const TRequest&)> Reply;
    std::vector<std::vector<TRequestItem>> Sent;
};
