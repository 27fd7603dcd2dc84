// What the generator writes: every output file as a job, built from the frame catalogue.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art {

struct CatalogRow {
  std::string id, title, type, src;
  std::string prefix, variant;  // derived: id without "-NN", title after " · "
};

std::vector<CatalogRow> readCatalog(const std::string& path);

// Pixel size of a catalogue frame: the families of runs 14 to 23 are drawn larger.
void frameSize(const std::string& prefix, int& w, int& h);

// The card thumbnail of a w × h frame: twice the 115 px height the frames tab shows, so that
// it stays sharp on screens of two device pixels per pixel, at the frame's aspect ratio.
constexpr int kThumbHeight = 230;
void thumbSize(int w, int h, int& tw, int& th);
// Where a catalogue frame's thumbnail is written (relative to the art folder).
std::string thumbPath(const std::string& id);

struct Job {
  std::string label;
  std::vector<std::string> outputs;  // paths relative to the art folder (e.g. "assets/frames/x.webp")
  double weight = 1;                 // rough cost, so heavy jobs start first
  std::function<void(const std::string& root)> run;
};

std::vector<Job> planJobs(const std::vector<CatalogRow>& rows);
// Every file the plan writes, sorted.
std::vector<std::string> plannedFiles(const std::vector<CatalogRow>& rows);

// Runs the jobs on `threads` workers; returns the error texts (empty on success).
std::vector<std::string> runJobs(std::vector<Job>& jobs, const std::string& root, int threads);

}  // namespace art
