/*
 * Holds the app list that is compiled into the program, as JSON text, and parses it into a
 * document on request. The text has the shape that the functions of app_list.h read: an object of
 * apps by id, each with an index, its texts and one record for each store key. Its four indexes
 * run from 4 down to 1, so buildAppList puts this game first and the bundle last. Every store
 * record has an https link, so none of the four apps is filtered out for any of the four store
 * keys.
 */
#include "moreApps/apps_data.h"

namespace bw {
namespace {

// The same form as the list on the server. This game is listed in every store, so that the corner icon can promote
// the others everywhere.
constexpr const char* kAppsData = R"json(
{
  "graphicsDir": "moreApps/",
  "apps": {
    "bramblewick": {
      "index": 4,
      "titles": [
        {
          "lang": "en_us",
          "text": "title bramblewick"
        }
      ],
      "descriptions": [
        {
          "lang": "en_us",
          "text": "description bramblewick"
        }
      ],
      "ios": {
        "appStoreLink": "https://store.example/ios/bramblewick?id=1001",
        "acquireType": "buy",
        "appIcon": "bramblewick_icon_2.png",
        "videoLink": "https://media.example/trailers/bramblewick.mp4",
        "features": [
          "pebblepond",
          "cloudcrafts"
        ]
      },
      "google": {
        "appStoreLink": "https://store.example/google/bramblewick?id=1001",
        "acquireType": "buy",
        "appIcon": "bramblewick_icon_2.png",
        "videoLink": "https://media.example/trailers/bramblewick.mp4",
        "features": [
          "pebblepond",
          "cloudcrafts"
        ]
      },
      "amazon": {
        "appStoreLink": "https://store.example/amazon/bramblewick?id=1001",
        "acquireType": "buy",
        "appIcon": "bramblewick_icon_2.png",
        "videoLink": "https://media.example/trailers/bramblewick.mp4",
        "features": [
          "pebblepond",
          "cloudcrafts"
        ]
      },
      "samsung": {
        "appStoreLink": "https://store.example/samsung/bramblewick?id=1001",
        "acquireType": "buy",
        "appIcon": "bramblewick_icon_2.png",
        "videoLink": "https://media.example/trailers/bramblewick.mp4",
        "features": [
          "pebblepond",
          "cloudcrafts"
        ]
      }
    },
    "pebblepond": {
      "index": 3,
      "titles": [
        {
          "lang": "en_us",
          "text": "title pebblepond"
        }
      ],
      "descriptions": [
        {
          "lang": "en_us",
          "text": "description pebblepond"
        }
      ],
      "bannerGraphic": "pebblepond_banner_1.jpg",
      "ios": {
        "appStoreLink": "https://store.example/ios/pebblepond",
        "acquireType": "get",
        "appIcon": "pebblepond_icon_1.png",
        "videoLink": "https://media.example/trailers/pebblepond.mp4",
        "appIconText": "icon text pebblepond"
      },
      "google": {
        "appStoreLink": "https://store.example/google/pebblepond",
        "acquireType": "get",
        "appIcon": "pebblepond_icon_1.png",
        "videoLink": "https://media.example/trailers/pebblepond.mp4",
        "appIconText": "icon text pebblepond"
      },
      "amazon": {
        "appStoreLink": "https://store.example/amazon/pebblepond",
        "acquireType": "get",
        "appIcon": "pebblepond_icon_1.png",
        "videoLink": "https://media.example/trailers/pebblepond.mp4",
        "appIconText": "icon text pebblepond"
      },
      "samsung": {
        "appStoreLink": "https://store.example/samsung/pebblepond",
        "acquireType": "get",
        "appIcon": "pebblepond_icon_1.png",
        "videoLink": "https://media.example/trailers/pebblepond.mp4",
        "appIconText": "icon text pebblepond"
      }
    },
    "cloudcrafts": {
      "index": 2,
      "titles": [
        {
          "lang": "en_us",
          "text": "title cloudcrafts"
        }
      ],
      "descriptions": [
        {
          "lang": "en_us",
          "text": "description cloudcrafts"
        }
      ],
      "bannerGraphic": "cloudcrafts_banner_1.jpg",
      "ios": {
        "appStoreLink": "https://store.example/ios/cloudcrafts",
        "acquireType": "buy",
        "appIcon": "cloudcrafts_icon_1.png",
        "appIconText": "icon text cloudcrafts"
      },
      "google": {
        "appStoreLink": "https://store.example/google/cloudcrafts",
        "acquireType": "buy",
        "appIcon": "cloudcrafts_icon_1.png",
        "appIconText": "icon text cloudcrafts"
      },
      "amazon": {
        "appStoreLink": "https://store.example/amazon/cloudcrafts",
        "acquireType": "buy",
        "appIcon": "cloudcrafts_icon_1.png",
        "appIconText": "icon text cloudcrafts"
      },
      "samsung": {
        "appStoreLink": "https://store.example/samsung/cloudcrafts",
        "acquireType": "buy",
        "appIcon": "cloudcrafts_icon_1.png",
        "appIconText": "icon text cloudcrafts"
      }
    },
    "bramble_box": {
      "index": 1,
      "isBundle": "yes",
      "titles": [
        {
          "lang": "en_us",
          "text": "title bramble_box"
        }
      ],
      "descriptions": [
        {
          "lang": "en_us",
          "text": "description bramble_box"
        }
      ],
      "bannerGraphic": "bramble_box_banner_2.jpg",
      "ios": {
        "appStoreLink": "https://store.example/ios/bramble_box",
        "acquireType": "buy",
        "appIcon": "bramble_box_icon_1.png"
      },
      "google": {
        "appStoreLink": "https://store.example/google/bramble_box",
        "acquireType": "buy",
        "appIcon": "bramble_box_icon_1.png"
      },
      "amazon": {
        "appStoreLink": "https://store.example/amazon/bramble_box",
        "acquireType": "buy",
        "appIcon": "bramble_box_icon_1.png"
      },
      "samsung": {
        "appStoreLink": "https://store.example/samsung/bramble_box",
        "acquireType": "buy",
        "appIcon": "bramble_box_icon_1.png"
      }
    }
  }
})json";

}  // namespace

// Each call parses the text anew and returns a document of its own, so a caller may change the
// result without touching what the next call gives, at the price of a full parse each time. The
// ordered document type keeps the apps in the order in which they are written, and that order
// decides between equal indexes. A new app therefore needs an index of its own, or its place in
// the text settles where it is listed.
AppsDocument builtInAppsData() {
  // This form of parse throws on malformed text, unlike decodeAppsDocument, which gives nothing.
  // An edit that breaks the JSON, such as a comma after the last entry, therefore compiles and
  // shows only when this line runs. The deepest parts, a feature list or a single title, are at
  // the fifth level, just what decodeAppsDocument still admits, so the text would pass there as
  // well.
  AppsDocument data = AppsDocument::parse(kAppsData);
  // The assignment overwrites the folder that the text names, or adds the key if the text has
  // none, so the returned document points at this folder in either case. The closing slash belongs
  // to the value, here as in the text.
  data["graphicsDir"] = "moreApps/";
  return data;
}

}  // namespace bw
