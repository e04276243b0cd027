/*
 * Opens a sound file through libsndfile, settles which two channels feed left and right, and hands
 * out de-interleaved blocks. Open comes first and fills the format fields that Read and Finish
 * rely on; Read then adds to framesRead_ until it returns 0, and Finish compares that sum with the
 * header's length. Truncation is therefore looked for twice: in libsndfile's log at opening and in
 * the frame count at the end.
 */
#include "host/sound_file_reader.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace trivo {
namespace {

// Fits a library message into the middle of a line: "System error.\n" becomes "system error".
std::string LowerFirst(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  while (!text.empty() && (text.back() == '.' || text.back() == '\n')) text.pop_back();
  return text;
}

// The reason the system gives for errno, as this program words it.
std::string SystemReason(int code) {
  switch (code) {
    case ENOENT: return "no such file";
    case EACCES: return "permission denied";
    case ENOTDIR: return "a part of the path is not a directory";
    default: return LowerFirst(std::strerror(code));
  }
}

// Bytes of one sample of the subtype; 0 when it has no fixed width.
int SampleBytes(int format) {
  // The mask drops the container and byte order bits, leaving the sample encoding.
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW: return 1;
    case SF_FORMAT_PCM_16: return 2;
    case SF_FORMAT_PCM_24: return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return 4;
    case SF_FORMAT_DOUBLE: return 8;
    default: return 0;
  }
}

// libsndfile shortens a sound data chunk that runs past the end of the file
// to what is there, and notes both lengths in its log as
// "data : 23040000 (should be 199942)" (WAV, RF64, W64) or "SSND : .."
// (AIFF, whose chunk starts with 8 bytes of offset and block size). Finds
// the byte counts the header gives and the file holds.
bool ShortDataChunk(SNDFILE* file, std::int64_t* declaredBytes, std::int64_t* presentBytes) {
  char log[8192] = {};
  sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    const std::string chunk = line.substr(start, 4);
    if (chunk != "data" && chunk != "SSND") continue;
    long long declared = 0, present = 0;
    // Two conversions are needed: an undamaged "data : 1000" yields one and is passed over.
    if (std::sscanf(line.c_str() + start + 4, " : %lld (should be %lld)", &declared, &present) != 2) {
      continue;
    }
    if (present >= declared) continue;
    // An AIFF chunk declaring 1008 bytes with 408 present gives 1000 and 400; fewer than 8 present
    // gives 0, not a negative count.
    const long long header = chunk == "SSND" ? 8 : 0;
    *declaredBytes = declared - header;
    *presentBytes = present > header ? present - header : 0;
    return true;
  }
  return false;
}

// The rate divides, so it must not be zero: 66150 frames at 44100 read "66150 frames (1.500 s)".
std::string FramesText(std::int64_t frames, std::int32_t rate) {
  char text[96];
  std::snprintf(text, sizeof text, "%lld frames (%.3f s)", static_cast<long long>(frames),
                static_cast<double>(frames) / rate);
  return text;
}

}  // namespace

// Also closes the handle when Open failed after sf_open, since those returns leave file_ set.
SoundFileReader::~SoundFileReader() {
  if (file_ != nullptr) sf_close(file_);
}

// Checks run from the file system to the header to the data, so the error names the earliest
// cause. framesRead_ is not reset here, so one reader serves one Open.
bool SoundFileReader::Open(const std::string& path, const ChannelPick& pick, std::string* error) {
  path_ = path;
  pick_ = pick;
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) {
    *error = path + ": cannot be read: " + SystemReason(errno);
    return false;
  }
  if (S_ISDIR(status.st_mode)) {
    *error = path + ": a directory, not a sound file";
    return false;
  }
  // Opening once by hand yields an errno, which tells a permission problem from an unknown format.
  const int probe = ::open(path.c_str(), O_RDONLY);
  if (probe < 0) {
    *error = path + ": cannot be read: " + SystemReason(errno);
    return false;
  }
  ::close(probe);
  SF_INFO info = {};
  file_ = sf_open(path.c_str(), SFM_READ, &info);
  if (file_ == nullptr) {
    *error = path + ": cannot be read: not a sound file libsndfile knows (" +
             LowerFirst(sf_strerror(nullptr)) + ")";
    return false;
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  frames_ = info.frames;
  sampleFormat_ = OutputFormatOf(info.format);
  // Must precede the later steps: the rate divides in FramesText and the channel count is the
  // stride in Read.
  if (sampleRate_ <= 0 || channels_ < 1) {
    *error = path + ": cannot be read: the header gives no sample rate or no channels";
    return false;
  }
  if (pick.given) {
    // Picks count from 0 and the message from 1: left = 2 on a stereo file is reported as channel
    // 3.
    if (pick.left >= channels_ || pick.right >= channels_) {
      *error = path + ": has " + std::to_string(channels_) + " channel" +
               (channels_ == 1 ? "" : "s") + "; --channels " + std::to_string(pick.left + 1) +
               "," + std::to_string(pick.right + 1) + " names one it lacks";
      return false;
    }
  } else if (channels_ > 2) {
    *error = path + ": has " + std::to_string(channels_) +
             " channels; the crossover takes 1 or 2 (pick two with --channels A,B)";
    return false;
  } else {
    pick_.left = 0;
    // For a mono file both indices are 0, so Read copies the same sample to both sides.
    pick_.right = channels_ == 2 ? 1 : 0;
  }
  std::int64_t declared = 0, present = 0;
  // Once libsndfile has shortened the chunk, the frame count matches what is there and Finish
  // would see nothing missing; only the log still shows the loss.
  if (ShortDataChunk(file_, &declared, &present)) {
    // 24-bit stereo has 3 * 2 = 6 bytes a frame, so 6000 bytes are 1000 frames. Without a fixed
    // sample width this is 0 and the message gives bytes instead.
    const int frameBytes = SampleBytes(info.format) * channels_;
    *error = path + ": truncated: the header gives " +
             (frameBytes > 0 ? FramesText(declared / frameBytes, sampleRate_)
                             : std::to_string(declared) + " bytes") +
             ", the file holds " +
             (frameBytes > 0 ? FramesText(present / frameBytes, sampleRate_)
                             : std::to_string(present) + " bytes");
    return false;
  }
  return true;
}

std::size_t SoundFileReader::Read(std::size_t count, double* left, double* right) {
  if (file_ == nullptr || count == 0) return 0;
  const auto stride = static_cast<std::size_t>(channels_);
  // The buffer only grows, so equal blocks allocate once.
  if (interleaved_.size() < count * stride) interleaved_.resize(count * stride);
  // Counts frames, not single samples, hence the buffer of count * stride.
  const sf_count_t got = sf_readf_double(file_, interleaved_.data(), static_cast<sf_count_t>(count));
  if (got <= 0) return 0;
  const auto frames = static_cast<std::size_t>(got);
  const double* in = interleaved_.data();
  // Plain stereo gets a loop with a constant stride; the general loop would give the same samples.
  if (stride == 2 && pick_.left == 0 && pick_.right == 1) {
    for (std::size_t i = 0; i < frames; ++i) {
      left[i] = in[2 * i];
      right[i] = in[2 * i + 1];
    }
  } else {
    const auto l = static_cast<std::size_t>(pick_.left), r = static_cast<std::size_t>(pick_.right);
    for (std::size_t i = 0; i < frames; ++i) {
      left[i] = in[i * stride + l];
      right[i] = in[i * stride + r];
    }
  }
  framesRead_ += got;
  return frames;
}

// Expects the caller to have read until 0: stopping halfway would be reported as truncated. A
// reader without a file passes.
bool SoundFileReader::Finish(std::string* error) {
  if (file_ == nullptr) return true;
  const int status = sf_error(file_);
  // SF_COUNT_MAX stands for an unknown length, which leaves only the error status to judge by.
  const bool lengthKnown = frames_ != SF_COUNT_MAX;
  if (lengthKnown && framesRead_ < frames_) {
    *error = path_ + ": truncated: the header gives " + FramesText(frames_, sampleRate_) +
             ", the data ends after " + FramesText(framesRead_, sampleRate_) +
             (status != SF_ERR_NO_ERROR ? " (" + LowerFirst(sf_error_number(status)) + ")" : "");
    return false;
  }
  if (status != SF_ERR_NO_ERROR) {
    *error = path_ + ": cannot be read: " + LowerFirst(sf_error_number(status));
    return false;
  }
  return true;
}

}  // namespace trivo
