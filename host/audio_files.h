// Whole sound files through libsndfile: reading a file into a stereo signal
// (for the editor and the screenshot, which loop or take a few seconds of
// it), and writing whole band outputs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/band_file_writer.h"
#include "host/sample_file_format.h"
#include "host/sound_file_reader.h"
#include "host/stereo_signal.h"

namespace trivo {

// Reads a whole file with the checks of SoundFileReader: a mono file feeds
// both channels, a stereo file gives left and right, other channel counts
// only through a pick. False with the reason in *error.
bool ReadStereoFile(const std::string& path, StereoSignal* signal, std::string* error,
                    const ChannelPick& pick = ChannelPick());

// Writes one mono WAV file. Integer formats clip at full scale instead of
// wrapping around.
bool WriteMonoFile(const std::string& path, std::int32_t sampleRate,
                   const std::vector<double>& samples, OutputSampleFormat format,
                   std::string* error);

// Writes DIR/left-band1.wav .. DIR/right-band4.wav, creating DIR when it is
// missing; all or nothing. On failure *error names the file or directory and
// the reason.
bool WriteBandFiles(const std::string& directory, std::int32_t sampleRate,
                    const std::array<std::vector<double>, 8>& bands, OutputSampleFormat format,
                    std::string* error);

}  // namespace trivo
