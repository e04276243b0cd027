/*
 * Turns interleaved doubles into the bytes of a RIFF/WAVE file and keeps the header in step with
 * what was written. Open writes a header for zero frames, each Write converts a batch into a
 * reused buffer and hands it to Append, which advances frames_, and Close pads the data and writes
 * the header again from the final count. Failures go through Fail, which closes the file, so a
 * later write or Close finds none open and fails as well.
 */
#include "host/wav_file_writer.h"

#include <emmintrin.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace trivo {
namespace {

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
// The largest data chunk a 32-bit RIFF size leaves room for.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - 64;

// Stores the low 16 bits, least significant byte first, whatever the machine's byte order. Higher
// bits are dropped: 0x12345 is stored as 45 23.
void Put16(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* p, std::uint32_t v) {
  Put16(p, v & 0xFFFF);
  Put16(p + 2, v >> 16);
}

bool IsFloat(OutputSampleFormat f) {
  return f == OutputSampleFormat::kFloat32 || f == OutputSampleFormat::kFloat64;
}

// Rounds x * 2^(bits-1) to nearest (ties to even, the SSE2 conversion in
// the default rounding mode) and clips it to the signed range; NaN gives 0.
template <int kBits>
std::int32_t ToInteger(double x) {
  // For 16 bits the scale is 32768: 0.5 becomes 16384, while 1.0 becomes 32768 and is clipped to
  // 32767.
  constexpr double kScale = static_cast<double>(1ull << (kBits - 1));
  double v = x * kScale;
  // Only a NaN differs from itself. Both range tests below are false for it, so it would reach the
  // conversion unclipped.
  if (v != v) return 0;
  if (v < -kScale) v = -kScale;
  // Clipping must come before the conversion: for a value beyond the int32 range the instruction
  // returns 0x80000000, which would turn positive full scale at 32 bits into the most negative
  // sample.
  if (v > kScale - 1.0) v = kScale - 1.0;
  return _mm_cvtsd_si32(_mm_set_sd(v));
}

// The samples (times the factor when kScaled) in the format.
template <bool kScaled>
void ConvertSamples(const double* in, std::size_t n, double factor, OutputSampleFormat format,
                    unsigned char* out) {
  auto at = [in, factor](std::size_t i) { return kScaled ? in[i] * factor : in[i]; };
  switch (format) {
    // The two float formats are not clipped, so values beyond full scale survive in the file.
    // Their bytes are copied in the machine's own order, which on x86 is the little-endian order
    // that WAV needs.
    case OutputSampleFormat::kFloat64:
      for (std::size_t i = 0; i < n; ++i) {
        const double v = at(i);
        std::memcpy(out + 8 * i, &v, 8);
      }
      return;
    case OutputSampleFormat::kFloat32:
      for (std::size_t i = 0; i < n; ++i) {
        const float v = static_cast<float>(at(i));
        std::memcpy(out + 4 * i, &v, 4);
      }
      return;
    case OutputSampleFormat::kInt32:
      for (std::size_t i = 0; i < n; ++i) Put32(out + 4 * i, static_cast<std::uint32_t>(ToInteger<32>(at(i))));
      return;
    case OutputSampleFormat::kInt24:
      for (std::size_t i = 0; i < n; ++i) {
        // The unsigned form keeps the two's complement bits, so the low three bytes carry the sign
        // as well: -1 is stored as FF FF FF.
        const auto v = static_cast<std::uint32_t>(ToInteger<24>(at(i)));
        out[3 * i] = static_cast<unsigned char>(v);
        out[3 * i + 1] = static_cast<unsigned char>(v >> 8);
        out[3 * i + 2] = static_cast<unsigned char>(v >> 16);
      }
      return;
    case OutputSampleFormat::kInt16:
      for (std::size_t i = 0; i < n; ++i) Put16(out + 2 * i, static_cast<std::uint32_t>(ToInteger<16>(at(i))));
      return;
    case OutputSampleFormat::kUInt8:
      // The offset moves -128..127 to 0..255, so silence is stored as 128.
      for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(ToInteger<8>(at(i)) + 128);
      return;
  }
}

// A factor of 1 leaves the samples exactly as they are (a signalling NaN too).
void Convert(const double* in, std::size_t n, double factor, OutputSampleFormat format,
             unsigned char* out) {
  if (factor == 1.0) {
    ConvertSamples<false>(in, n, factor, format, out);
  } else {
    ConvertSamples<true>(in, n, factor, format, out);
  }
}

}  // namespace

int SampleFileBytes(OutputSampleFormat format) {
  switch (format) {
    case OutputSampleFormat::kFloat64: return 8;
    case OutputSampleFormat::kFloat32:
    case OutputSampleFormat::kInt32: return 4;
    case OutputSampleFormat::kInt24: return 3;
    case OutputSampleFormat::kInt16: return 2;
    case OutputSampleFormat::kUInt8: return 1;
  }
  return 8;
}

WavFileWriter::~WavFileWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

// Callers turn errno into text before the call, ahead of the fclose here, which may change errno.
// The false result lets them return the call directly. What was written so far stays on disk.
bool WavFileWriter::Fail(const std::string& what, std::string* error) {
  *error = path_ + ": cannot be written: " + what;
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  return false;
}

bool WavFileWriter::Open(const std::string& path, int channels, std::int32_t sampleRate,
                         OutputSampleFormat format, std::string* error) {
  path_ = path;
  channels_ = channels;
  sampleRate_ = sampleRate;
  format_ = format;
  frames_ = 0;
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return Fail(std::strerror(errno), error);
  if (!WriteHeader()) return Fail(std::strerror(errno), error);
  return true;
}

// The header for frames_ frames; written once at the start with none and
// again over it by Close.
bool WavFileWriter::WriteHeader() {
  const bool floating = IsFloat(format_);
  const auto sampleBytes = static_cast<std::uint32_t>(SampleFileBytes(format_));
  const std::uint32_t blockAlign = sampleBytes * static_cast<std::uint32_t>(channels_);
  // The later casts to 32 bits lose nothing, because Append keeps the data within kMaxDataBytes:
  // the 64 bytes held back there cover the at most 50 header bytes counted in the RIFF size and
  // the pad byte.
  const std::uint64_t dataBytes = frames_ * blockAlign;
  const std::uint32_t fmtBytes = floating ? 18 : 16;
  const std::uint32_t factBytes = floating ? 12 : 0;
  // Gives 44 bytes for the integer formats and 58 for the float ones; h has room for the larger.
  const std::uint32_t headerBytes = 12 + 8 + fmtBytes + factBytes + 8;
  unsigned char h[12 + 8 + 18 + 12 + 8] = {};
  unsigned char* p = h;
  std::memcpy(p, "RIFF", 4);
  // The RIFF size leaves out its own tag and size field (8 bytes) but counts the pad byte, which
  // the data chunk's size does not. Three mono 8-bit frames give 44 - 8 + 3 + 1 = 40 here and 3 in
  // the data chunk.
  Put32(p + 4, static_cast<std::uint32_t>(headerBytes - 8 + dataBytes + (dataBytes & 1)));
  std::memcpy(p + 8, "WAVE", 4);
  p += 12;
  std::memcpy(p, "fmt ", 4);
  Put32(p + 4, fmtBytes);
  Put16(p + 8, floating ? kTagFloat : kTagPcm);
  Put16(p + 10, static_cast<std::uint32_t>(channels_));
  Put32(p + 12, static_cast<std::uint32_t>(sampleRate_));
  Put32(p + 16, static_cast<std::uint32_t>(sampleRate_) * blockAlign);
  Put16(p + 20, blockAlign);
  Put16(p + 22, sampleBytes * 8);
  p += 8 + fmtBytes;  // cbSize stays 0
  if (floating) {
    std::memcpy(p, "fact", 4);
    Put32(p + 4, 4);
    Put32(p + 8, static_cast<std::uint32_t>(frames_));
    p += 12;
  }
  std::memcpy(p, "data", 4);
  Put32(p + 4, static_cast<std::uint32_t>(dataBytes));
  return std::fwrite(h, 1, headerBytes, file_) == headerBytes;
}

bool WavFileWriter::Write(const double* interleaved, std::size_t frames, std::string* error) {
  return Write(interleaved, frames, 1.0, error);
}

bool WavFileWriter::Write(const double* interleaved, std::size_t frames, double factor,
                          std::string* error) {
  if (file_ == nullptr) return Fail("not open", error);
  const std::size_t samples = frames * static_cast<std::size_t>(channels_);
  const std::size_t bytes = samples * static_cast<std::size_t>(SampleFileBytes(format_));
  // The buffer only grows, so a batch no larger than an earlier one needs no allocation. Bytes
  // past the current batch are stale; Append takes its length from the frame count, not from the
  // buffer's size.
  if (bytes_.size() < bytes) bytes_.resize(bytes);
  Convert(interleaved, samples, factor, format_, bytes_.data());
  return Append(bytes_.data(), frames, error);
}

bool WavFileWriter::WriteFloats(const float* interleaved, std::size_t frames, std::string* error) {
  if (file_ == nullptr) return Fail("not open", error);
  if (format_ != OutputSampleFormat::kFloat32) return Fail("not a 32-bit float file", error);
  return Append(reinterpret_cast<const unsigned char*>(interleaved), frames, error);
}

bool WavFileWriter::Append(const unsigned char* bytes, std::size_t frames, std::string* error) {
  const std::uint64_t blockAlign = static_cast<std::uint64_t>(SampleFileBytes(format_)) * channels_;
  // Tested before anything is written, so a batch that would pass the limit is refused whole.
  if ((frames_ + frames) * blockAlign > kMaxDataBytes) {
    return Fail("more than the 4 GiB a WAV file holds", error);
  }
  const std::size_t count = frames * static_cast<std::size_t>(blockAlign);
  if (std::fwrite(bytes, 1, count, file_) != count) return Fail(std::strerror(errno), error);
  // Counted only after a complete fwrite, because Close derives both the pad byte and the header's
  // sizes from frames_.
  frames_ += frames;
  return true;
}

bool WavFileWriter::Close(std::string* error) {
  if (file_ == nullptr) return Fail("not open", error);
  const std::uint64_t dataBytes = frames_ * static_cast<std::uint64_t>(SampleFileBytes(format_)) * channels_;
  // The pad byte has to be written while the position is still at the end of the data; after the
  // seek and the header it would overwrite the first sample byte.
  if ((dataBytes & 1) != 0 && std::fputc(0, file_) == EOF) return Fail(std::strerror(errno), error);
  if (std::fseek(file_, 0, SEEK_SET) != 0 || !WriteHeader()) return Fail(std::strerror(errno), error);
  const int closed = std::fclose(file_);
  // Cleared before the result is examined: the stream is gone even when fclose fails, and Fail
  // would otherwise close it a second time.
  file_ = nullptr;
  if (closed != 0) return Fail(std::strerror(errno), error);
  return true;
}

}  // namespace trivo
