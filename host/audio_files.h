// Sound files through libsndfile: reading any format it knows into a stereo
// signal, and writing the eight band outputs as WAV files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/stereo_signal.h"

namespace trivo {

enum class OutputSampleFormat { kFloat64, kFloat32, kInt24, kInt16 };

// "f64", "f32", "s24", "s16".
const char* OutputFormatName(OutputSampleFormat format);
bool ParseOutputFormat(const std::string& text, OutputSampleFormat* format);

// Reads a file: channel 1 is left, channel 2 right, a mono file feeds both;
// further channels are ignored. False with the reason in *error.
bool ReadStereoFile(const std::string& path, StereoSignal* signal, std::string* error);

// Writes one mono WAV file. Integer formats clip at full scale instead of
// wrapping around.
bool WriteMonoFile(const std::string& path, std::int32_t sampleRate,
                   const std::vector<double>& samples, OutputSampleFormat format,
                   std::string* error);

// The names of the band files, output pin order: left-band1.wav ..
// left-band4.wav, right-band1.wav .. right-band4.wav.
std::string BandFileName(int outputPin);

// Writes DIR/left-band1.wav .. DIR/right-band4.wav, creating DIR when it is
// missing. On failure *error names the file or directory and the reason.
bool WriteBandFiles(const std::string& directory, std::int32_t sampleRate,
                    const std::array<std::vector<double>, 8>& bands, OutputSampleFormat format,
                    std::string* error);

}  // namespace trivo
