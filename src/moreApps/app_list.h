#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

enum class Store;

// A list of the maker's apps: the one fetched from the server, its cached copy, or the one that is built in. Every
// field is optional, and one of the wrong type counts as absent.
using AppsDocument = nlohmann::ordered_json;

// The key of the store records: "ios" for the Apple store and for a build for no store.
std::string storeKeyOf(Store store);
// What the store-wide fields end with: "_amazon", "_google" or "_ios".
std::string storeFieldSuffix(std::string_view storeKey);

// A text that is not empty.
std::optional<std::string> textField(const AppsDocument& record, std::string_view key);
// A text that is an http or https address.
std::optional<std::string> linkField(const AppsDocument& record, std::string_view key);
// The app's record, or null.
const AppsDocument* appRecordOf(const AppsDocument& document, std::string_view id);
// What the app offers in that store, or null.
const AppsDocument* storeRecordOf(const AppsDocument& document, std::string_view id, std::string_view storeKey);

// The document that the text holds, or nothing for a text that is no JSON object or that nests deeper than a list of
// apps ever does. Depth is refused while parsing, so what comes back can be copied and printed safely.
std::optional<AppsDocument> decodeAppsDocument(std::string_view text);

// Whether an app id can name a file: letters, digits, "_" and "-" only.
bool isSafeAppId(std::string_view id);

// The ids to list, highest index first: only apps with a store link in this store, and of two editions of one app
// only the one that this edition advertises.
std::vector<std::string> buildAppList(const AppsDocument& document, std::string_view storeKey,
                                      std::string_view localName);

}  // namespace bw
