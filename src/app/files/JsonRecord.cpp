/*
 * Merges the members of several records into one list, bottom layer first, and answers a lookup by
 * key from the end of that list, so that an upper layer wins over a lower one. A lookup also notes
 * its key as known, whether or not the key is there, and the closing check refuses members whose
 * keys were not noted. A reader therefore asks for all its keys, optional ones too, before that
 * check.
 */
#include "app/files/JsonRecord.h"

#include <fmt/core.h>

#include "app/files/SlipNote.h"
#include "engine/core/Strings.h"

namespace app {

// A layer that is no record is refused by `Members`. The last layer is kept apart as the place
// where a missing key is reported.
JsonRecord::JsonRecord(std::vector<JsonValue> layers) : top(layers.back()) {
    for (JsonValue& layer : layers) {
        for (JsonValue& member : layer.Members()) members.push_back(std::move(member));
    }
}

JsonValue* JsonRecord::Find(std::string_view name) {
    NoteKnown(name);
    // With members [scale of template, scale of instance], the backward search stops at the
    // instance's. The pointer leads into `members`, which does not grow after construction.
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& m) { return m.Key() == name; });
    return found == members.rend() ? nullptr : &*found;
}

JsonValue& JsonRecord::Get(std::string_view name) {
    JsonValue* value = Find(name);
    if (value) return *value;
    // A misspelt key would be refused as unknown, later: told now, it also says why the key seems missing.
    for (const JsonValue& member : members) {
        const std::string_view key[] = {member.Key()};
        const bool isKnown = std::count(knownKeys.begin(), knownKeys.end(), member.Key()) > 0;
        if (!isKnown && NearMiss(name, key)) {
            member.FailAtKey(fmt::format(R"(unknown key, perhaps a slip for "{}", which this record needs)", name));
        }
    }
    top.Fail(fmt::format("expected the key \"{}\"", name));
}

std::vector<JsonValue> JsonRecord::FindAll(std::string_view name) {
    NoteKnown(name);
    std::vector<JsonValue> values;
    for (const JsonValue& member : members) {
        if (member.Key() == name) values.push_back(member);
    }
    return values;
}

void JsonRecord::RefuseUnknownKeys() const {
    for (const JsonValue& member : members) {
        if (std::count(knownKeys.begin(), knownKeys.end(), member.Key()) > 0) continue;
        const std::vector<std::string_view> words(knownKeys.begin(), knownKeys.end());
        member.FailAtKey("unknown key" + SlipNote(member.Key(), words) + "; expected " +
                         (words.empty() ? "none" : "one of " + QuotedList(words)));
    }
}

void JsonRecord::NoteKnown(std::string_view name) {
    if (std::count(knownKeys.begin(), knownKeys.end(), name) == 0) knownKeys.emplace_back(name);
}

}  // namespace app
