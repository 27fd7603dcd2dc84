/*
 * Reads the frame catalogue, turns it into a list of independent render jobs, and runs them on a
 * thread pool. Each job carries a label, a weight and the list of every path its run function
 * writes under a root. plannedFiles reports those lists without rendering anything, so each job's
 * outputs must name exactly what its run writes. planJobs checks the whole catalogue before
 * building any job, and runJobs hands jobs out through an atomic counter and gathers failures by
 * label.
 */
#include "plan.h"

#include "extras.h"
#include "frame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace art {

// Each entry must hold id, title, type and src, and at() throws if any is missing. The prefix is
// the id up to its last hyphen, so "sport-08" gives "sport". The variant is the title text after
// the first occurrence of the separator in dot. A row lacking either the hyphen or the separator
// throws.
std::vector<CatalogRow> readCatalog(const std::string& path) {
  std::ifstream f(path);
  if (!f) throw std::runtime_error("cannot read the frame catalogue " + path);
  auto j = nlohmann::json::parse(f);
  std::vector<CatalogRow> rows;
  const std::string dot = " \xC2\xB7 ";
  for (auto& r : j) {
    CatalogRow row{r.at("id"), r.at("title"), r.at("type"), r.at("src"), "", ""};
    auto h = row.id.rfind('-');
    auto d = row.title.find(dot);
    if (h == std::string::npos || d == std::string::npos) throw std::runtime_error("bad catalogue row " + row.id);
    row.prefix = row.id.substr(0, h);
    row.variant = row.title.substr(d + dot.size());
    rows.push_back(row);
  }
  return rows;
}

// The ten listed prefixes render at 1024×1536, and every other family renders at 900×1270.
void frameSize(const std::string& prefix, int& w, int& h) {
  static const std::set<std::string> large = {"papillons", "dentelle", "patisserie", "sport", "artisanat",
                                              "coeurs",    "points",   "deco",       "musique", "vitrail"};
  if (large.count(prefix)) { w = 1024; h = 1536; }
  else { w = 900; h = 1270; }
}

// The height is fixed at kThumbHeight and the width keeps the aspect ratio, rounded to the nearest
// pixel. For example, a 1024×1536 frame gets a width of two thirds of kThumbHeight.
void thumbSize(int w, int h, int& tw, int& th) {
  th = kThumbHeight;
  tw = int(std::lround(double(w) * kThumbHeight / h));
}

std::string thumbPath(const std::string& id) { return "assets/frame-thumbs/" + id + ".webp"; }

// The card's picture: the frame shrunk with every source pixel counted (no aliasing of fine
// lines), in the frames' own encoding.
static std::vector<uint8_t> thumbBytes(const Image& img) {
  int tw, th;
  thumbSize(img.w(), img.h(), tw, th);
  return encodeWebP(scaled(img, tw, th));
}

static const Family& family(const std::string& prefix) {
  const Family* f = findFamily(prefix);
  if (!f) throw std::runtime_error("no artwork recipe for the family " + prefix);
  return *f;
}

static std::string framePath(const std::string& id) { return "assets/frames/" + id + ".webp"; }

// Parent directories are created first, so a job can write into folders that do not yet exist
// under root.
static void put(const std::string& root, const std::string& rel, const std::vector<uint8_t>& bytes) {
  fs::path p = fs::path(root) / rel;
  fs::create_directories(p.parent_path());
  writeFile(p.string(), bytes);
}

// Each of these ids gets a ".webp.tmp" file. Only coeurs-06's file holds data, written by its own
// frame job; the rest are written empty by the leftovers job.
static const std::vector<std::string> kLeftovers = {"artisanat-04", "coeurs-06",     "deco-07",  "dentelle-01", "dentelle-08",
                                                    "papillons-04", "patisserie-04", "sport-01", "sport-08"};
static const std::vector<std::string> kMasters = {"artisanat", "coeurs", "deco", "dentelle", "musique",
                                                  "papillons", "patisserie", "points", "sport", "vitrail"};

// These are fixed-size older sets. A cw0 of zero means the set has no corner pieces, as with
// aquarelle. Corners 0 and 2 use the sizes cw0×ch0 and cw1×ch1.
struct Legacy {
  const char* set;
  int w, h;
  int cw0, ch0, cw1, ch1;  // corner pieces (0 when the set has none)
};
static const Legacy kLegacy[] = {{"roses", 905, 1280, 362, 460, 381, 474},
                                 {"aquarelle", 740, 740, 0, 0, 0, 0},
                                 {"foret", 1024, 1536, 409, 552, 431, 569},
                                 {"espace", 1199, 1312, 479, 472, 504, 486},
                                 {"savane", 1199, 1312, 479, 472, 504, 486}};

// The first pass only validates the rows: a duplicate id, an unknown variant or a family without a
// recipe throws before any job exists. family() is called here just for its throw.
std::vector<Job> planJobs(const std::vector<CatalogRow>& rows) {
  std::vector<Job> jobs;
  std::set<std::string> ids;
  for (auto& r : rows) {
    if (!ids.insert(r.id).second) throw std::runtime_error("catalogue id twice: " + r.id);
    if (!isKnownVariant(r.variant)) throw std::runtime_error("unknown variant name in " + r.id + ": " + r.variant);
    family(r.prefix);
  }
  // Classique is drawn once per family; its mirror row is a flip of it. Inversé is drawn
  // on its own: a flip would stand its motifs on their heads.
  std::map<std::string, std::vector<const CatalogRow*>> flips;
  std::set<std::string> hasClassique;
  for (auto& r : rows)
    if (r.variant == "Classique") hasClassique.insert(r.prefix);
  for (auto& r : rows)
    if (r.variant == "Miroir" && hasClassique.count(r.prefix)) flips[r.prefix].push_back(&r);
  // isMaster is set on every pass before use and is captured by value, so each lambda keeps its
  // own row's value.
  bool isMaster;
  for (auto& r : rows) {
    if (r.variant == "Miroir" && hasClassique.count(r.prefix)) continue;
    Job j;
    j.label = r.id;
    j.outputs.push_back(framePath(r.id));
    j.outputs.push_back(thumbPath(r.id));
    std::vector<const CatalogRow*> extra;
    if (r.variant == "Classique") extra = flips[r.prefix];
    for (auto* e : extra) {
      j.outputs.push_back(framePath(e->id));
      j.outputs.push_back(thumbPath(e->id));
    }
    isMaster = r.variant == "Classique" && std::count(kMasters.begin(), kMasters.end(), r.prefix);
    if (isMaster) j.outputs.push_back("assets/frame-masters/" + r.prefix + ".png");
    // This is true only for coeurs-06, so that file belongs to its frame job. The leftovers job
    // skips it at its own filter, so no path is planned by two jobs.
    bool tmp = std::count(kLeftovers.begin(), kLeftovers.end(), r.id) && r.id == "coeurs-06";
    if (tmp) j.outputs.push_back("assets/frames/" + r.id + ".webp.tmp");
    // Each mirror row adds 0.6 and a master PNG adds 0.5. For example, a Classique with one Miroir
    // that is also a master weighs 1 + 0.6 + 0.5 = 2.1.
    j.weight = 1.0 + extra.size() * 0.6 + (isMaster ? 0.5 : 0);
    // The row is copied because the lambda outlives the loop. The extra pointers still point into
    // rows, so rows must outlive the jobs.
    CatalogRow row = r;
    j.run = [row, extra, isMaster, tmp](const std::string& root) {
      int w, h;
      frameSize(row.prefix, w, h);
      const Family& f = family(row.prefix);
      Image img = renderFrame(f, row.variant, w, h);
      auto bytes = encodeWebP(img);
      put(root, framePath(row.id), bytes);
      put(root, thumbPath(row.id), thumbBytes(img));
      // The one leftover that holds an image is a copy of its frame.
      if (tmp) put(root, "assets/frames/" + row.id + ".webp.tmp", bytes);
      if (isMaster) put(root, "assets/frame-masters/" + row.prefix + ".png", encodePNG(img));
      for (auto* e : extra) {
        Image fl = flipped(img, true, false);
        put(root, framePath(e->id), encodeWebP(fl));
        put(root, thumbPath(e->id), thumbBytes(fl));
      }
    };
    jobs.push_back(std::move(j));
  }
  // The eight empty leftovers.
  {
    Job j;
    j.label = "leftovers";
    for (auto& id : kLeftovers)
      if (id != "coeurs-06") j.outputs.push_back("assets/frames/" + id + ".webp.tmp");
    j.weight = 0.01;
    auto outs = j.outputs;
    j.run = [outs](const std::string& root) {
      for (auto& o : outs) put(root, o, {});
    };
    jobs.push_back(std::move(j));
  }
  // Older frame sets and their corner pieces.
  for (auto& L : kLegacy) {
    Job j;
    j.label = L.set;
    std::string set = L.set;
    j.outputs.push_back("assets/" + set + ".png");
    if (L.cw0) {
      j.outputs.push_back("assets/" + set + "-haut-gauche.png");
      j.outputs.push_back("assets/" + set + "-bas-droite.png");
    }
    j.weight = 2.0;
    Legacy l = L;
    // The older sets render "Classique" at their own fixed sizes with the extra "ancien" argument,
    // plus corners 0 and 2 when cw0 is non-zero.
    j.run = [l, set](const std::string& root) {
      const Family& f = family(set);
      put(root, "assets/" + set + ".png", encodePNG(renderFrame(f, "Classique", l.w, l.h, "ancien")));
      if (l.cw0) {
        // Written whole: the shipped corner piece used to end inside its image data.
        put(root, "assets/" + set + "-haut-gauche.png", encodePNG(renderCorner(f, 0, l.cw0, l.ch0, "coin-haut-gauche")));
        put(root, "assets/" + set + "-bas-droite.png", encodePNG(renderCorner(f, 2, l.cw1, l.ch1, "coin-bas-droite")));
      }
    };
    jobs.push_back(std::move(j));
  }
  // Vector ornaments.
  {
    Job j;
    j.label = "ornaments";
    // This output list repeats the loops in run, so a new mode or colour must be added in both
    // places or plannedFiles will disagree with what is written.
    for (auto m : {"coins", "couronne", "filigrane"})
      for (auto& c : ornamentColours()) j.outputs.push_back("assets/frames/ornement-" + std::string(m) + "-" + c + ".svg");
    for (auto& c : ornamentColours()) j.outputs.push_back("assets/wedding/ruban-" + c + ".svg");
    j.weight = 0.1;
    j.run = [](const std::string& root) {
      for (auto m : {"coins", "couronne", "filigrane"})
        for (auto& c : ornamentColours()) {
          auto s = ornamentSVG(m, c);
          put(root, "assets/frames/ornement-" + std::string(m) + "-" + c + ".svg", std::vector<uint8_t>(s.begin(), s.end()));
        }
      for (auto& c : ornamentColours()) {
        auto s = ribbonSVG(c);
        put(root, "assets/wedding/ruban-" + c + ".svg", std::vector<uint8_t>(s.begin(), s.end()));
      }
    };
    jobs.push_back(std::move(j));
  }
  // Background, wedding borders, their corner ornaments, arabesque and ribbon.
  {
    Job j;
    j.label = "lavande";
    j.outputs = {"assets/lavande.jpg"};
    j.weight = 0.05;
    j.run = [](const std::string& root) { put(root, "assets/lavande.jpg", encodeJPEG(renderLavender(235, 418), 88)); };
    jobs.push_back(std::move(j));
  }
  for (auto [fam, name] : std::vector<std::pair<std::string, std::string>>{{"ravinala", "ravinala-orchidees"},
                                                                            {"raphia", "raphia-jasmin"}}) {
    Job j;
    j.label = name;
    j.outputs = {"assets/wedding/" + name + ".webp", "assets/wedding/" + name + "-haut-gauche.webp",
                 "assets/wedding/" + name + "-bas-droite.webp"};
    j.weight = 1.5;
    std::string fm = fam, nm = name;
    j.run = [fm, nm](const std::string& root) {
      const Family& f = family(fm);
      // An invitation's border is even on both sides: its text column sits in the middle.
      Layout L = layoutFor("Classique", 1024, 1536);
      for (double& d : L.sideDepth) d = 1;
      put(root, "assets/wedding/" + nm + ".webp", encodeWebP(renderLayout(f, "Classique", L, 1024, 1536)));
      put(root, "assets/wedding/" + nm + "-haut-gauche.webp", encodeWebP(renderCorner(f, 0, 460, 583, "haut-gauche")));
      put(root, "assets/wedding/" + nm + "-bas-droite.webp", encodeWebP(renderCorner(f, 2, 460, 583, "bas-droite")));
    };
    jobs.push_back(std::move(j));
  }
  {
    Job j;
    j.label = "wedding-png";
    j.outputs = {"assets/wedding/arabesque-or.png", "assets/wedding/ruban-rose-realiste.png"};
    j.weight = 0.3;
    j.run = [](const std::string& root) {
      put(root, "assets/wedding/arabesque-or.png", encodePNG(renderArabesque(800, 360)));
      put(root, "assets/wedding/ruban-rose-realiste.png", encodePNG(renderSatinRibbon(700, 600)));
    };
    jobs.push_back(std::move(j));
  }
  return jobs;
}

// This runs planJobs, so it throws on the same bad catalogue. Outputs come back sorted, and any
// path listed twice would appear twice.
std::vector<std::string> plannedFiles(const std::vector<CatalogRow>& rows) {
  std::vector<std::string> all;
  for (auto& j : planJobs(rows)) all.insert(all.end(), j.outputs.begin(), j.outputs.end());
  std::sort(all.begin(), all.end());
  return all;
}

// The sort reorders the caller's vector in place. Being stable, it keeps catalogue order among
// jobs of equal weight.
std::vector<std::string> runJobs(std::vector<Job>& jobs, const std::string& root, int threads) {
  // Heavy jobs first keeps the workers busy until the end.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.weight > b.weight; });
  std::atomic<size_t> next{0};
  std::mutex mu;
  std::vector<std::string> errors;
  auto worker = [&]() {
    for (;;) {
      // fetch_add hands each index to exactly one worker. Once the counter passes the end, every
      // worker returns.
      size_t i = next.fetch_add(1);
      if (i >= jobs.size()) return;
      try {
        jobs[i].run(root);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(mu);
        errors.push_back(jobs[i].label + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  // A thread count of zero or less still starts one worker.
  for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  // Sorting makes the returned error list independent of thread timing.
  std::sort(errors.begin(), errors.end());
  return errors;
}

}  // namespace art
