#pragma once

#include "XMLNodes.h"

#include <string>
#include <string_view>
#include <vector>

// The XML declaration and the comments outside the root element. A document read without a
// declaration gets the default one (version 1.0, UTF-8); HasDeclaration tells the two apart.
class XMLHeader
{
public:
    const std::string& GetVersion() const { return FVersion; }
    const std::string& GetEncoding() const { return FEncoding; }
    // Empty when the declaration names no standalone value.
    const std::string& GetStandalone() const { return FStandalone; }
    bool HasDeclaration() const { return FDeclared; }
    void SetVersion(std::string_view v) { FVersion = v; }
    void SetEncoding(std::string_view v) { FEncoding = v; }
    void SetStandalone(std::string_view v) { FStandalone = v; }
    // Position 0: before the root element; 1: after it.
    const std::vector<XMLComment>& GetComments() const { return FComments; }
    XMLComment& AddComment(std::string_view text, std::size_t position = 0);
    // Version "1.x" and an encoding name (letters, digits, "._-", starting with a letter).
    bool IsValid() const;

private:
    friend class XMLParser;
    std::string FVersion = "1.0";
    std::string FEncoding = "UTF-8";
    std::string FStandalone;
    bool FDeclared = false;
    std::vector<XMLComment> FComments;
};
