/*
 * Gives the host tests their processes, sessions and sound files. RunOrvane builds on SpawnOrvane:
 * it sends the child's output to scratch files, waits, and reads them back. OpenFake and the sound
 * helpers throw on failure to open, so a test can't go on with a missing session or file.
 */
#include "support/host_test_support.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trivo::testing {
namespace fs = std::filesystem;

// With the error_code overload a failed lookup gives false and throws nothing.
bool FileExists(const std::string& path) {
  std::error_code code;
  return fs::exists(path, code);
}

namespace {
std::string Slurp(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
}  // namespace

pid_t SpawnOrvane(const std::vector<std::string>& arguments, const std::string& outPath,
                  const std::string& errPath, const std::vector<std::string>& unset) {
  // A failed fork returns -1 to the caller, with no child started.
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    // This runs in the child, so the test's own environment keeps its variables.
    for (const std::string& name : unset) unsetenv(name.c_str());
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kOrvanePath));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(kOrvanePath, argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test process, which would otherwise run or be written twice.
    _exit(127);
  }
  return child;
}

ProgramRun RunOrvane(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& unset) {
  // The directory must outlive both Slurp calls, as the child's output is in it.
  ScratchDirectory streams;
  const std::string outPath = streams.File("out");
  const std::string errPath = streams.File("err");
  ProgramRun run;
  const pid_t child = SpawnOrvane(arguments, outPath, errPath, unset);
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit status and is reported as -1.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Slurp(outPath);
  run.err = Slurp(errPath);
  return run;
}

FakeSession OpenFake(const SessionConfig& config) {
  FakeSession fake;
  LibraryError error;
  std::string message;
  fake.library = EffectLibrary::Open(kFakeEffectPath, &error, &message);
  if (!fake.library) throw std::runtime_error("fake effect: " + message);
  // The session is made on the library, and FakeSession declares the library first, so the session
  // is destroyed before it.
  fake.session = HostSession::Create(*fake.library, config, &message);
  if (!fake.session) throw std::runtime_error("fake effect: " + message);
  return fake;
}

void WriteWav(const std::string& path, int sampleRate, int channels,
              const std::vector<double>& interleaved) {
  WriteSound(path, sampleRate, channels, interleaved, SF_FORMAT_WAV | SF_FORMAT_DOUBLE);
}

void WriteSound(const std::string& path, int sampleRate, int channels,
                const std::vector<double>& interleaved, int format) {
  SF_INFO info = {};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
  // This call counts single samples, not frames, so the vector's size must be a multiple of
  // channels.
  sf_write_double(file, interleaved.data(), static_cast<sf_count_t>(interleaved.size()));
  sf_close(file);
}

StereoSignal StepSignal(std::size_t length) {
  StereoSignal s;
  s.sampleRate = 48000;
  for (std::size_t i = 0; i < length; ++i) {
    // The cast to int comes before the subtraction, since an unsigned 0 - 15 would wrap. Left runs
    // from -15/16 at i = 0 to 15/16 at i = 30, then starts again; right at i = 5 is (35 % 29 - 14)
    // / 16 = -8/16.
    s.left.push_back(static_cast<double>(static_cast<int>(i % 31) - 15) / 16.0);
    s.right.push_back(static_cast<double>(static_cast<int>((i * 7) % 29) - 14) / 16.0);
  }
  return s;
}

std::vector<double> ReadSound(const std::string& path, int* sampleRate, int* channels) {
  // libsndfile wants the format field zero when it opens a file to read, except for raw files.
  SF_INFO info = {};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
  std::vector<double> samples(static_cast<std::size_t>(info.frames * info.channels));
  // Here the count is in frames, so the buffer above holds frames * channels samples.
  sf_readf_double(file, samples.data(), info.frames);
  sf_close(file);
  *sampleRate = info.samplerate;
  *channels = info.channels;
  return samples;
}

}  // namespace trivo::testing
