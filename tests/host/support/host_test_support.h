// Helpers of the host tests: the paths of the libraries and the program under
// test, a scratch directory, running orvane as a process, and a session on
// the fake effect.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "host/effect_library.h"
#include "host/host_session.h"
#include "host/stereo_signal.h"
#include "tests/support/files/scratch_directory.h"

namespace trivo::testing {

constexpr const char* kFakeEffectPath = FAKE_EFFECT_PATH;
constexpr const char* kFakeEditorEffectPath = FAKE_EDITOR_EFFECT_PATH;
constexpr const char* kNotAnEffectPath = NOT_AN_EFFECT_PATH;
constexpr const char* kOrvanePath = ORVANE_PATH;
constexpr const char* kRealEffectPath = REAL_EFFECT_PATH;

bool FileExists(const std::string& path);

using trivo_test::ScratchDirectory;

struct ProgramRun {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// Starts orvane with the arguments (no shell), its streams going to the two
// files and the environment variables named in `unset` removed; the child's
// process id.
pid_t SpawnOrvane(const std::vector<std::string>& arguments, const std::string& outPath,
                  const std::string& errPath, const std::vector<std::string>& unset = {});

// Runs orvane with the arguments (no shell), capturing both streams; the
// environment variables named in `unset` are removed for it.
ProgramRun RunOrvane(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& unset = {});

// A stereo signal at 48 kHz of multiples of 1/16 inside full scale (left:
// a 31-step ramp, right: steps of 7/16 folded into 29): times the fake
// effect's factors 1/8 .. 4/8 they stay multiples of 1/128, exact on every
// pin and in every file format.
StereoSignal StepSignal(std::size_t length);

// The fake effect library and one session on it.
struct FakeSession {
  std::unique_ptr<EffectLibrary> library;
  std::unique_ptr<HostSession> session;
};
FakeSession OpenFake(const SessionConfig& config = SessionConfig());

// Writes a mono or stereo f64 WAV file.
void WriteWav(const std::string& path, int sampleRate, int channels,
              const std::vector<double>& interleaved);
// Writes a sound file in a libsndfile format (SF_FORMAT_FLAC | SF_FORMAT_PCM_16 ..).
void WriteSound(const std::string& path, int sampleRate, int channels,
                const std::vector<double>& interleaved, int format);
// Reads a whole sound file (interleaved doubles); sets rate and channels.
std::vector<double> ReadSound(const std::string& path, int* sampleRate, int* channels);

}  // namespace trivo::testing
