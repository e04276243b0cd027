/*
 * Takes one input through the effect into its output files and describes the result in one line.
 * The calls build on each other: OpenInput sets source_ and format_, OpenOutput hands both to
 * writer_, and Run streams source_ through a program session into writer_ before Summary reads the
 * time Run stored. Jobs may run side by side, so Run takes the shared userInterface mutex for
 * setup and teardown and passes it on to the renderer. The files are committed only after a render
 * that succeeded.
 */
#include "host/render_job.h"

#include <chrono>
#include <cstdio>

#include "host/parameter_schedule.h"
#include "host/program_session.h"
#include "host/read_ahead_source.h"
#include "host/render.h"
#include "host/test_signal.h"

namespace trivo {

RenderJob::RenderJob(const CommandLineOptions& options, std::string input,
                     std::string destination, bool saves)
    : options_(options), input_(std::move(input)), destination_(std::move(destination)) {
  // options_ is this job's own copy, so clearing the paths here leaves the other jobs' options
  // alone.
  if (!saves) {
    options_.stateOut.clear();
    options_.setupOut.clear();
  }
}

bool RenderJob::OpenInput(std::string* error) {
  if (input_.empty()) {
    testSignal_ = MakeTestSignal(options_.rate);
    source_ = std::make_unique<MemorySignalSource>(testSignal_);
    format_ = OutputSampleFormat::kFloat32;  // the test signal's own format
  } else {
    auto reader = std::make_unique<SoundFileReader>();
    if (!reader->Open(input_, options_.channels, error)) return false;
    if (options_.rateGiven && options_.rate != reader->sampleRate()) {
      std::fprintf(stderr, "orvane: --rate %d ignored: %s brings its own rate, %d Hz\n",
                   options_.rate, input_.c_str(), reader->sampleRate());
    }
    // The format has to be read before the next line moves the reader away.
    format_ = reader->sampleFormat();
    source_ = std::make_unique<ReadAheadSource>(std::move(reader));
  }
  if (options_.outFormatGiven) format_ = options_.outFormat;
  return true;
}

bool RenderJob::OpenOutput(std::string* error) {
  return options_.multichannel.empty()
             ? writer_.OpenDirectory(destination_, source_->sampleRate(), format_, error)
             : writer_.OpenMultichannel(destination_, source_->sampleRate(), format_, error);
}

std::int64_t RenderJob::frames() const { return source_ ? source_->frames() : 0; }

int RenderJob::Run(std::mutex& userInterface, std::atomic<std::int64_t>* framesDone,
                   std::string* error) {
  const auto start = std::chrono::steady_clock::now();
  ProgramSession program;
  ParameterSchedule schedule;
  int status = 0;
  {
    std::lock_guard<std::mutex> lock(userInterface);
    // Separates a mistake in the options (status 2) from a failure to apply them (status 1).
    bool usageError = false;
    if (!OpenProgramSession(options_, source_->sampleRate(), &program, error)) {
      status = 1;
    } else if (!ApplySessionOptions(*program.session, options_, error, &usageError)) {
      status = usageError ? 2 : 1;
    } else if (!schedule.Build(*program.session, options_.timedSettings, source_->sampleRate(),
                               error)) {
      status = 2;
    }
  }
  if (status == 0) {
    RenderControl control;
    control.schedule = &schedule;
    control.userInterface = &userInterface;
    std::int64_t reported = 0;
    // The renderer reports a running total, while *framesDone is a sum over jobs, so only the
    // increase is added: reports of 4096 and then 10000 add 4096 and 5904.
    control.progress = [framesDone, &reported](std::int64_t frames) {
      framesDone->fetch_add(frames - reported, std::memory_order_relaxed);
      reported = frames;
    };
    if (!RenderStream(*program.session, *source_, writer_, control, error)) status = 1;
  }
  {
    // This block is reached after a failure too. The library goes last, so it is still loaded
    // while the session and the window are released.
    std::lock_guard<std::mutex> lock(userInterface);
    program.session.reset();
    program.window.reset();
    program.library.reset();
  }
  if (status != 0) return status;
  for (const std::string& late : schedule.Pending()) {
    std::fprintf(stderr, "orvane: --set-at %s: after the end of %s; not applied\n", late.c_str(),
                 input_.empty() ? "the test signal" : input_.c_str());
  }
  if (!writer_.Commit(error)) return 1;
  // The time covers loading, waiting for the lock and the commit, but not opening the input.
  seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return 0;
}

std::string RenderJob::Summary() const {
  // For example, 480000 frames at 48000 Hz are 10 s; rendered in 0.5 s they give 20x.
  const double length = static_cast<double>(source_->frames()) / source_->sampleRate();
  char text[160];
  std::snprintf(text, sizeof text, ": %.3f s at %d Hz, rendered in %.3f s (%.0fx real time) into ",
                length, source_->sampleRate(), seconds_, seconds_ > 0 ? length / seconds_ : 0.0);
  return (input_.empty() ? std::string("test signal") : input_) + text + destination_;
}

}  // namespace trivo
