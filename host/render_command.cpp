/*
 * Renders the inputs on a pool of worker threads and reports each result. RunRender settles the
 * destinations, then opens the inputs and the outputs, so that a bad one ends the command before
 * any rendering. The workers then draw job numbers from a shared counter while the calling thread
 * updates the progress bar. Outcomes are stored by job number and read after the threads are
 * joined, so messages follow the order of the inputs, whichever job ends first.
 */
#include "host/render_command.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "host/progress_bar.h"
#include "host/render_job.h"

namespace trivo {
namespace {

namespace fs = std::filesystem;

// How often the progress bar is redrawn while the renders run.
constexpr auto kProgressPeriod = std::chrono::milliseconds(100);

// The folder of each input below DIR when there are several: the file's name
// without its extension. False when two inputs would share one.
bool Destinations(const CommandLineOptions& options, std::vector<std::string>* destinations,
                  std::string* error) {
  if (!options.multichannel.empty()) {
    destinations->push_back(options.multichannel);
    return true;
  }
  if (options.inputs.size() <= 1) {
    destinations->push_back(options.output);
    return true;
  }
  std::map<std::string, std::string> taken;
  for (const std::string& input : options.inputs) {
    const std::string stem = fs::path(input).stem().string();
    const std::string destination = (fs::path(options.output) / stem).string();
    // emplace keeps an existing entry, so on a clash it->second is the earlier input: a/kick.wav
    // and b/kick.flac both give DIR/kick.
    const auto [it, fresh] = taken.emplace(destination, input);
    if (!fresh) {
      *error = it->second + " and " + input + " would both write " + destination;
      return false;
    }
    destinations->push_back(destination);
  }
  return true;
}

struct Outcome {
  int status = 0;
  std::string error;
};

}  // namespace

int RunRender(const CommandLineOptions& options) {
  std::vector<std::string> destinations;
  std::string error;
  if (!Destinations(options, &destinations, &error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return 2;
  }
  // Without inputs there is still one job, with an empty name, to match the single destination
  // given in that case.
  const std::vector<std::string> inputs =
      options.inputs.empty() ? std::vector<std::string>{std::string()} : options.inputs;
  std::vector<std::unique_ptr<RenderJob>> jobs;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    jobs.push_back(std::make_unique<RenderJob>(options, inputs[i], destinations[i], i == 0));
  }
  // Every input is checked, then every output prepared, before any work.
  for (auto& job : jobs) {
    if (!job->OpenInput(&error)) {
      std::fprintf(stderr, "orvane: %s\n", error.c_str());
      return 1;
    }
  }
  std::int64_t total = 0;
  for (auto& job : jobs) {
    if (!job->OpenOutput(&error)) {
      std::fprintf(stderr, "orvane: %s\n", error.c_str());
      return 1;
    }
    // A job with a negative frame count adds nothing; if the total stays 0, the bar is not drawn.
    total += std::max<std::int64_t>(job->frames(), 0);
  }

  std::mutex userInterface;
  std::atomic<std::int64_t> framesDone{0};
  std::atomic<std::size_t> nextJob{0};
  // Sized before the threads start, so each worker writes its own job's slot without a lock.
  std::vector<Outcome> outcomes(jobs.size());
  std::mutex doneMutex;
  std::condition_variable doneSignal;
  std::size_t workersLeft = 0;
  // hardware_concurrency may return 0, hence the floor of 1. Three jobs on eight hardware threads
  // get three workers.
  const std::size_t workers =
      std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  workersLeft = workers;
  for (std::size_t w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      // The atomic increment gives each job number to one worker; a number past the end sends the
      // worker home.
      for (std::size_t j = nextJob++; j < jobs.size(); j = nextJob++) {
        outcomes[j].status = jobs[j]->Run(userInterface, &framesDone, &outcomes[j].error);
      }
      std::lock_guard<std::mutex> lock(doneMutex);
      --workersLeft;
      doneSignal.notify_all();
    });
  }
  {
    // The bar's scope ends before the results are printed, so its destructor has cleared the line
    // by then.
    ProgressBar bar;
    std::unique_lock<std::mutex> lock(doneMutex);
    while (workersLeft > 0) {
      // Waiting releases doneMutex, which the workers need to count themselves off. A timeout just
      // redraws the bar.
      doneSignal.wait_for(lock, kProgressPeriod);
      if (total > 0) bar.Update(static_cast<double>(framesDone.load()) / static_cast<double>(total));
    }
  }
  for (std::thread& t : threads) t.join();

  int status = 0;
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    if (outcomes[j].status != 0) {
      std::fprintf(stderr, "orvane: %s\n", outcomes[j].error.c_str());
      // The highest status wins: jobs ending in 0, 2 and 1 give 2.
      status = std::max(status, outcomes[j].status);
    } else if (!options.quiet) {
      std::printf("%s\n", jobs[j]->Summary().c_str());
    }
  }
  return status;
}

}  // namespace trivo
