#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace vorpel {

/// An authored JSON file with its text, so that a refusal can say in which line and column the value that it is
/// about lies. Readers mark the values that they fail on; the document turns the innermost mark into a place.
///
///     document.Read([&](const Json& root) { reader.Fill(object, root); });
///     // a.template: line 12, column 30: object "a/Back": TImage.color: expected a colour
class AuthoredDocument {
public:
    explicit AuthoredDocument(std::string text) : text(std::move(text)), root(Json::Parse(this->text)) {}
    /// For a text that has been parsed already.
    AuthoredDocument(std::string text, Json root) : text(std::move(text)), root(std::move(root)) {}

    const Json& Root() const { return root; }

    /// Runs `read` on the root. Its failure comes out with the line and column of the innermost value that was marked.
    template <class Step>
    void Read(Step read) const {
        Reading reading(*this);
        try {
            read(root);
        } catch (const std::exception& failure) {
            reading.Throw(failure);
        }
    }

    /// Called by a reader as a failure passes through the reading of `value`. The first mark that lies in the document
    /// counts, so a reader may mark every level and values that are no part of it.
    static void MarkFault(const Json& value);

private:
    class Reading {
    public:
        explicit Reading(const AuthoredDocument& document);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

        [[noreturn]] void Throw(const std::exception& failure) const;

    private:
        friend AuthoredDocument;
        const AuthoredDocument& document;
        Reading* outer;
        std::vector<const Json*> marks;
    };

    std::string text;
    Json root;
};

/// Runs `step`, and marks `value`, where there is one, as the place of its failure.
template <class Step>
decltype(auto) MarkingFault(const Json* value, Step&& step) {
    try {
        return step();
    } catch (const std::exception&) {
        if (value) AuthoredDocument::MarkFault(*value);
        throw;
    }
}

} // namespace vorpel
