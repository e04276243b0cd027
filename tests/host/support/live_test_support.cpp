#include "live_test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace trivo::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kPi = 3.14159265358979323846;

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Waits up to timeoutSeconds for the child; true when it ended (*status set).
bool WaitChild(pid_t pid, double timeoutSeconds, int* status) {
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(timeoutSeconds));
  for (;;) {
    const pid_t done = waitpid(pid, status, WNOHANG);
    if (done == pid) return true;
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

template <typename Condition>
bool Poll(double timeoutSeconds, const Condition& condition) {
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(timeoutSeconds));
  while (!condition()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void Quiet(const char*) {}

// A server killed earlier under the same name leaves its sockets and its
// clients' semaphores in /dev/shm; a stale semaphore with a count would wake
// a new client of that name out of turn. The name's lock is held: none of
// them belongs to a live server.
void RemoveLeftovers(const std::string& server) {
  std::error_code code;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", code)) {
    const std::string file = entry.path().filename().string();
    const bool socket = file.rfind("jack_" + server + "_", 0) == 0;
    const bool semaphore =
        file.rfind("jack_sem.", 0) == 0 && file.find("_" + server + "_") != std::string::npos;
    if (socket || semaphore) std::filesystem::remove(entry.path(), code);
  }
}

template <typename Sample>
double LevelDb(const Sample* samples, std::size_t count, double frequency) {
  double sine = 0.0;
  double cosine = 0.0;
  for (std::size_t n = 0; n < count; ++n) {
    const double phase = 2.0 * kPi * frequency * static_cast<double>(n) / kLiveTestRate;
    sine += static_cast<double>(samples[n]) * std::sin(phase);
    cosine += static_cast<double>(samples[n]) * std::cos(phase);
  }
  const double amplitude = 2.0 * std::hypot(sine, cosine) / static_cast<double>(count);
  return 20.0 * std::log10(std::max(amplitude, 1e-30));
}

}  // namespace

JackTestServer::JackTestServer() {
  // JACK keeps its servers in a table of eight shared by the machine, and an
  // entry of a server that died is taken back only by a server of the same
  // name: the tests take their names from a small pool, one name per lock
  // file held while its server lives. While every name is taken (test runs
  // side by side on one machine) the test waits for one.
  const bool started = Poll(kWaitForSlotSeconds, [this] {
    for (int slot = 0; slot < kServerSlots && pid_ <= 0; ++slot) TryStart(slot);
    return pid_ > 0;
  });
  if (!started) throw std::runtime_error("no JACK test server could be started (is jackd2 installed?)");
}

void JackTestServer::TryStart(int slot) {
  const std::string lockPath =
      (std::filesystem::temp_directory_path() / ("trivo-jack-test-" + std::to_string(slot) + ".lock"))
          .string();
  const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lock < 0) return;
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    close(lock);
    return;
  }
  lock_ = lock;
  name_ = "trivo-test-" + std::to_string(slot);
  Start();
  if (pid_ <= 0) {
    close(lock_);
    lock_ = -1;
  }
}

void JackTestServer::Start() {
  RemoveLeftovers(name_);
  setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
  pid_ = fork();
  if (pid_ == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string rate = std::to_string(kLiveTestRate);
    const std::string period = std::to_string(kLiveTestPeriod);
    // No real-time scheduling (a test machine may not grant it); synchronous
    // mode, so that a client late on a loaded machine delays the cycle
    // instead of dropping its output, and a long client timeout, so that such
    // a client is not thrown out of the graph.
    execlp("jackd", "jackd", "--no-realtime", "--sync", "-t", "10000", "-n", name_.c_str(), "-d",
           "dummy", "-r",
           rate.c_str(), "-p", period.c_str(), "-C", "2", "-P", "8", static_cast<char*>(nullptr));
    _exit(127);
  }
  jack_set_error_function(&Quiet);
  jack_set_info_function(&Quiet);
  int status = 0;
  bool ended = false;
  const bool up = Poll(kLiveGuardSeconds, [&] {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended = true;
      return true;
    }
    jack_status_t openStatus{};
    jack_client_t* probe = jack_client_open("probe", JackNoStartServer, &openStatus);
    if (probe == nullptr) return false;
    jack_client_close(probe);
    return true;
  });
  if (ended) {
    pid_ = -1;  // the server refused to start (no free entry in the table)
  } else if (!up) {
    Kill();
  }
}

JackTestServer::~JackTestServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    if (WaitChild(pid_, 10.0, &status)) {
      pid_ = -1;
    } else {
      Kill();
    }
  }
  if (lock_ >= 0) close(lock_);
}

void JackTestServer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

BackgroundOrvane::BackgroundOrvane(const std::vector<std::string>& arguments)
    : pid_(SpawnOrvane(arguments, streams_.File("out"), streams_.File("err"))) {}

BackgroundOrvane::~BackgroundOrvane() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
}

ProgramRun BackgroundOrvane::Collect(int status) {
  pid_ = -1;
  ProgramRun run;
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadWhole(streams_.File("out"));
  run.err = ReadWhole(streams_.File("err"));
  return run;
}

ProgramRun BackgroundOrvane::Stop(int signal) {
  kill(pid_, signal);
  return Wait(kLiveGuardSeconds);
}

ProgramRun BackgroundOrvane::Wait(double timeoutSeconds) {
  int status = 0;
  if (!WaitChild(pid_, timeoutSeconds, &status)) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  return Collect(status);
}

double ToneSample(const ToneMix& mix, long n) {
  const double t = static_cast<double>(n) / kLiveTestRate;
  return mix.low * std::sin(2.0 * kPi * kLowTone * t) +
         mix.high * std::sin(2.0 * kPi * kHighTone * t);
}

ToneTester::ToneTester(std::size_t frames) : wanted_(frames) {
  for (auto& r : recorded_) r.assign(frames, 0.0f);
  // A server just up may still turn a client away on a loaded machine: ask
  // again until it takes one.
  Poll(kLiveGuardSeconds, [this] {
    jack_status_t status{};
    client_ = jack_client_open("tester", JackNoStartServer, &status);
    return client_ != nullptr;
  });
  if (client_ == nullptr) throw std::runtime_error("tester: no JACK server");
  const char* outs[2] = {"out_left", "out_right"};
  for (int i = 0; i < 2; ++i) {
    out_[i] = jack_port_register(client_, outs[i], JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
  }
  for (int o = 0; o < 8; ++o) {
    const std::string name = "in_" + std::to_string(o + 1);
    in_[o] = jack_port_register(client_, name.c_str(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
  }
  jack_set_process_callback(client_, &OnProcess, this);
  jack_set_port_connect_callback(client_, &OnConnect, this);
  if (jack_activate(client_) != 0) throw std::runtime_error("tester: cannot activate");
}

ToneTester::~ToneTester() {
  jack_deactivate(client_);
  jack_client_close(client_);
}

int ToneTester::OnProcess(jack_nframes_t frames, void* self) {
  auto* t = static_cast<ToneTester*>(self);
  auto* left = static_cast<float*>(jack_port_get_buffer(t->out_[0], frames));
  auto* right = static_cast<float*>(jack_port_get_buffer(t->out_[1], frames));
  for (jack_nframes_t n = 0; n < frames; ++n) {
    left[n] = static_cast<float>(ToneSample(kLeftTones, t->played_ + n));
    right[n] = static_cast<float>(ToneSample(kRightTones, t->played_ + n));
  }
  t->played_ += frames;
  bool allConnected = true;
  for (jack_port_t* port : t->in_) allConnected = allConnected && jack_port_connected(port) > 0;
  if (t->again_.exchange(false)) {
    t->filled_ = 0;
    t->complete_.store(false);
  }
  if (!allConnected || t->complete_.load()) return 0;
  const std::size_t take = std::min<std::size_t>(frames, t->wanted_ - t->filled_);
  for (int o = 0; o < 8; ++o) {
    const auto* in = static_cast<const float*>(jack_port_get_buffer(t->in_[o], frames));
    std::copy(in, in + take, t->recorded_[o].begin() + static_cast<std::ptrdiff_t>(t->filled_));
  }
  t->filled_ += take;
  if (t->filled_ == t->wanted_) t->complete_.store(true);
  return 0;
}

void ToneTester::OnConnect(jack_port_id_t, jack_port_id_t, int connect, void* self) {
  if (connect != 0) static_cast<ToneTester*>(self)->connections_.fetch_add(1);
}

bool ToneTester::WaitForRecording(double timeoutSeconds) const {
  return Poll(timeoutSeconds, [this] { return complete_.load(); });
}

bool ToneTester::WaitForConnections(int count, double timeoutSeconds) const {
  return Poll(timeoutSeconds, [this, count] { return connections_.load() >= count; });
}

std::string ToneTester::SourcesArgument() { return "tester:out_left,tester:out_right"; }

std::string ToneTester::DestinationsArgument() {
  std::string list;
  for (int o = 1; o <= 8; ++o) list += (o > 1 ? ",tester:in_" : "tester:in_") + std::to_string(o);
  return list;
}

double ToneLevelDb(const float* samples, std::size_t count, double frequency) {
  return LevelDb(samples, count, frequency);
}

double ToneLevelDb(const double* samples, std::size_t count, double frequency) {
  return LevelDb(samples, count, frequency);
}

}  // namespace trivo::testing
