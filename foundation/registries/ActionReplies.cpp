#include "ActionReplies.h"

#include "IntegerText.h"
#include "TextcodecCore.h"
#include "XML.h"
#include "XmlHelpers.h"

#include <string>

QByteArray XmlCharacterData(const QString& text)
{
    const QStringView view(text);
    const std::u16string escaped =
        textcodec::FilterEntitiesIn(std::u16string_view(view.utf16(), std::size_t(view.size())));
    return QString::fromStdU16String(escaped).toUtf8();
}

QString XmlReferencesDecoded(const QString& text)
{
    const QStringView view(text);
    return QString::fromStdU16String(
        textcodec::FilterEntitiesOut(std::u16string_view(view.utf16(), std::size_t(view.size()))));
}

QByteArray ActionReplyDocument(const char* root, std::uint32_t code, const QString& message,
                               const QByteArrayList* contentLines)
{
    QByteArray content;
    if (contentLines) {
        QByteArray text;
        for (const QByteArray& line : *contentLines)
            text += line + "\r\n";
        const std::string encoded = textcodec::Base64Encode(text.toStdString());
        content = QByteArray(encoded.data(), qsizetype(encoded.size()));
    }
    return '<' + QByteArray(root) + "><code>" + QByteArray::number(code) + "</code><message>" +
           XmlCharacterData(message) + "</message><content>" + content + "</content></" + root +
           '>';
}

bool ParseActionReply(const QByteArray& text, const char* root, std::int32_t& code,
                      QString& message, QByteArray& content)
{
    XML document;
    if (!document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok())
        return false;
    const XMLElement* top = document.GetRootElement();
    if (!top || top->GetElementName() != root)
        return false;
    bool hasCode = false, hasMessage = false, hasContent = false;
    for (const auto& child : top->GetChildren()) {
        const std::string& name = child->GetElementName();
        const QByteArray value = XmlContentText(*child, 0);
        if (name == "code") {
            try {
                code = TextToInt(QString::fromUtf8(value));
            } catch (const Exception&) {
                code = 0;
            }
            hasCode = true;
        } else if (name == "message") {
            message = QString::fromUtf8(value);
            hasMessage = true;
        } else if (name == "content") {
            const auto decoded = textcodec::Base64Decode(
                std::string_view(value.constData(), std::size_t(value.size())));
            content =
                decoded ? QByteArray(decoded->data(), qsizetype(decoded->size())) : QByteArray();
            hasContent = true;
        }
    }
    return hasCode && hasMessage && hasContent;
}
