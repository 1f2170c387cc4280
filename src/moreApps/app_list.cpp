/*
 * Decodes a JSON list of apps and turns it into the ids to advertise in one store. Text passes
 * through decodeAppsDocument; buildAppList then orders the apps by index, filters them by store
 * link, and removes duplicate editions in two steps or, for Amazon, three. The record and field
 * helpers answer null or nothing when a level is absent or has the wrong type, so callers need no
 * type checks of their own. No state is kept between calls.
 */
#include "moreApps/app_list.h"

#include <algorithm>
#include <set>

#include "foundation/common/lists.h"
#include "platform/device/device.h"

namespace bw {
namespace {

using Ids = std::vector<std::string>;

constexpr std::string_view kFull = "_full";
constexpr std::string_view kFreemium = "_freemium";
constexpr std::string_view kUnderground = "_undergr";
// The list itself, its apps, one app, one of its store records or lists of texts, and a text or its features.
constexpr int kListDepth = 5;

// The apps with a numeric index, highest first. Of equal indexes the one written first comes first.
Ids orderByIndex(const AppsDocument& apps) {
  std::vector<std::pair<double, std::string>> indexed;
  for (const auto& [id, record] : apps.items()) {
    // contains() must come before the lookup, since operator[] on a const document requires the
    // key to exist.
    if (record.is_object() && record.contains("index") && record["index"].is_number()) {
      indexed.emplace_back(record["index"].get<double>(), id);
    }
  }
  std::ranges::stable_sort(indexed, std::greater<>(), &std::pair<double, std::string>::first);
  Ids ids;
  for (auto& [index, id] : indexed) ids.push_back(std::move(id));
  return ids;
}

Ids withoutDrops(const Ids& ids, const std::set<std::string>& drops) {
  Ids kept;
  std::ranges::copy_if(ids, std::back_inserter(kept), [&](const std::string& id) { return !drops.contains(id); });
  return kept;
}

std::string withoutSuffix(std::string_view id, std::string_view suffix) {
  return std::string(id.ends_with(suffix) ? id.substr(0, id.size() - suffix.size()) : std::string_view());
}

// This app's other edition: at most one id goes.
void dropOwnOtherEdition(Ids& ids, std::string_view localName) {
  if (!existsInTable(ids, std::string(localName))) return;
  const std::string self(localName);
  // For game_full these are game_full_full, game, game_full_freemium and an empty text, so game is
  // removed if it is the first of them in the list.
  const Ids editions{self + std::string(kFull), withoutSuffix(self, kFull), self + std::string(kFreemium),
                     withoutSuffix(self, kFreemium)};
  const auto other = std::ranges::find_if(ids, [&](const std::string& id) {
    return id != self &&
           std::ranges::any_of(editions, [&](const std::string& edition) { return !edition.empty() && id == edition; });
  });
  if (other != ids.end()) ids.erase(other);
}

// A full edition gives way to the app itself, and the app to its freemium edition.
void dropOtherAppsEditions(Ids& ids, std::string_view localName) {
  std::set<std::string> drops;
  // With game and game_full listed, game_full goes; with game and game_freemium, game goes. The
  // ids to drop are collected first, so that the loop never changes the list it reads.
  for (const std::string& app : ids) {
    if (app == localName) continue;
    const std::string full = app + std::string(kFull);
    const std::string freemium = app + std::string(kFreemium);
    const auto edition = std::ranges::find_if(ids, [&](const std::string& id) { return id == full || id == freemium; });
    if (edition == ids.end()) continue;
    drops.insert(*edition == full ? *edition : app);
  }
  ids = withoutDrops(ids, drops);
}

void dropUndergroundEditions(Ids& ids, std::string_view localName) {
  std::set<std::string> drops;
  for (const std::string& app : ids) {
    const std::string underground = app + std::string(kUnderground);
    if (!existsInTable(ids, underground)) continue;
    // Of game and game_undergr, game goes, unless game is the local app: then game_undergr goes
    // instead.
    drops.insert(app == localName ? underground : app);
  }
  ids = withoutDrops(ids, drops);
}

}  // namespace

std::string storeKeyOf(Store store) {
  switch (store) {
    case Store::none:
    case Store::apple: return "ios";
    case Store::google: return "google";
    case Store::amazon: return "amazon";
    case Store::samsung: return "samsung";
  }
  return "ios";
}

std::string storeFieldSuffix(std::string_view storeKey) {
  if (storeKey == "amazon" || storeKey == "google") return "_" + std::string(storeKey);
  // Samsung comes here too: its records are under "samsung", but its store-wide fields end like
  // Apple's.
  return "_ios";
}

std::optional<std::string> textField(const AppsDocument& record, std::string_view key) {
  if (!record.is_object()) return std::nullopt;
  const auto field = record.find(key);
  if (field == record.end() || !field->is_string() || field->get_ref<const std::string&>().empty()) return std::nullopt;
  return field->get<std::string>();
}

std::optional<std::string> linkField(const AppsDocument& record, std::string_view key) {
  std::optional<std::string> link = textField(record, key);
  if (link && !isWebAddress(*link)) return std::nullopt;
  return link;
}

// The pointer leads into the document, so it holds only while the document lives unchanged.
const AppsDocument* appRecordOf(const AppsDocument& document, std::string_view id) {
  if (!document.is_object()) return nullptr;
  const auto apps = document.find("apps");
  if (apps == document.end() || !apps->is_object()) return nullptr;
  const auto record = apps->find(id);
  return record != apps->end() && record->is_object() ? &*record : nullptr;
}

const AppsDocument* storeRecordOf(const AppsDocument& document, std::string_view id, std::string_view storeKey) {
  const AppsDocument* app = appRecordOf(document, id);
  if (!app) return nullptr;
  const auto record = app->find(storeKey);
  return record != app->end() && record->is_object() ? &*record : nullptr;
}

std::optional<AppsDocument> decodeAppsDocument(std::string_view text) {
  using Event = AppsDocument::parse_event_t;
  bool tooDeep = false;
  // `depth` counts the containers already open. Once too deep, everything else is dropped unbuilt.
  const auto withinShape = [&tooDeep](int depth, Event event, AppsDocument&) {
    // The root opens at depth 0 and an object in an app's titles at depth 4, which passes. One
    // more container inside it would open at 5 and set the flag.
    if ((event == Event::object_start || event == Event::array_start) && depth >= kListDepth) tooDeep = true;
    return !tooDeep;
  };
  AppsDocument document = AppsDocument::parse(text.begin(), text.end(), withinShape, /*allow_exceptions=*/false);
  // A text such as [] parses without error but is no object, so it gives nothing, as broken text
  // does.
  if (tooDeep || document.is_discarded() || !document.is_object()) return std::nullopt;
  return document;
}

bool isSafeAppId(std::string_view id) {
  return !id.empty() && std::ranges::all_of(id, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::vector<std::string> buildAppList(const AppsDocument& document, std::string_view storeKey,
                                      std::string_view localName) {
  if (!document.is_object() || !document.contains("apps") || !document["apps"].is_object()) return {};
  Ids ids = orderByIndex(document["apps"]);
  // Filtering comes before the edition steps, so that an edition without a link in this store
  // cannot displace one that has a link.
  std::erase_if(ids, [&](const std::string& id) {
    const AppsDocument* store = storeRecordOf(document, id, storeKey);
    return !store || !linkField(*store, "appStoreLink");
  });
  // Must precede the next call: with game and game_full listed and game_full as the local app,
  // this removes game, where dropOtherAppsEditions alone would remove game_full itself.
  dropOwnOtherEdition(ids, localName);
  dropOtherAppsEditions(ids, localName);
  if (storeKey == "amazon") dropUndergroundEditions(ids, localName);
  return ids;
}

}  // namespace bw
