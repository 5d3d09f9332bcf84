#include "OxnsRecords.h"

std::vector<OqsFieldDeclaration> OxnsFields(OqsCopy copy, const std::vector<OxnsField>& fields) {
    const std::string prefix = copy == OqsCopy::kApp ? "Pn" : "Pnq";
    auto fill = [&prefix](std::string text) {
        for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + prefix.size()))
            text.replace(at, 1, prefix);
        return text;
    };
    std::vector<OqsFieldDeclaration> declarations;
    for (const OxnsField& field : fields) {
        if (field.appOnly && copy == OqsCopy::kPlatform) continue;
        declarations.push_back({fill(field.declaration), fill(field.typeCode)});
    }
    return declarations;
}
