#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/year_folder.h"
#include "web/http.h"

// The dashboard's answers: who may see it, which page a path names, and each page made
// from the folder as it is at that request. It writes nothing.
namespace zelko::web {

// The JSON documents, in the command line's own form of them.
enum class Document { Stats, Handicap, Rounds };
// The document for the chosen years and course (0: every course). Throws what the data
// layer throws, or an HttpError.
using DocumentSource =
    std::function<std::string(Document document, const YearChoice& years, int course)>;

struct DashboardSettings {
  std::filesystem::path folder;
  std::vector<std::string> served_hosts;  // the Host values that name the server
  std::optional<std::string> token;       // asked for when set
  DocumentSource documents;               // none: the JSON pages are not there
};

class Dashboard {
 public:
  explicit Dashboard(DashboardSettings settings) : settings_(std::move(settings)) {}

  // Every request's answer; never throws.
  Response answer(const Request& request) const;

  // The headers every answer carries: the content security policy, no sniffing, no
  // referrer.
  static std::vector<Field> every_answer_headers();
  // The answer to a request the HTTP layer refuses itself (a malformed or too large one).
  static Response refusal(int status);

 private:
  DashboardSettings settings_;
};

}  // namespace zelko::web
