#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/year_folder.h"
#include "web/answer_cache.h"
#include "web/folder_watch.h"
#include "web/http.h"

// The dashboard's answers: who may see it, which page a path names, and each page made
// from the folder as it is at that request, or kept from an earlier request while the files
// it was made from are as they were then. Only the entry's POSTs write, and no answer to one
// (nor a page holding the anti-forgery token) is kept.
namespace zelko::web {

struct DashboardSettings {
  std::filesystem::path folder;
  std::vector<std::string> served_hosts;  // the Host values that name the server
  std::optional<std::string> token;       // asked for when set
  bool read_only = false;                 // no write side: every POST answers 405
  // The anti-forgery token of the server's own pages, which every write must bring back;
  // made anew by the dashboard when empty.
  std::string form_token{};
  CacheLimits kept;  // the pages kept for the next request
};

// Safe to use from many threads at once.
class Dashboard {
 public:
  explicit Dashboard(DashboardSettings settings);

  // Every request's answer; never throws.
  Response answer(const Request& request) const;
  // The answer to a request of a page kept and still as its files are, as answer() gives
  // it; nullopt for any other request, which answer() is for. Makes nothing and never
  // throws.
  std::optional<Response> kept_answer(const Request& request) const;
  // How many pages have been made and how many are kept.
  CacheCounts kept_counts() const { return kept_.counts(); }

  // The headers every answer carries: the content security policy, no sniffing, no
  // referrer.
  static std::vector<Field> every_answer_headers();
  // The answer to a request the HTTP layer refuses itself (a malformed or too large one).
  static Response refusal(int status);

 private:
  Response write_answer(const Request& request) const;

  DashboardSettings settings_;
  FolderWatch watch_;
  mutable AnswerCache kept_;
};

}  // namespace zelko::web
