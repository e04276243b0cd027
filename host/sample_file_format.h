// The sample formats of the band files, their names on the command line and
// the libsndfile subtypes they stand for.
#pragma once

#include <string>

namespace trivo {

enum class OutputSampleFormat { kFloat64, kFloat32, kInt32, kInt24, kInt16, kUInt8 };

// "f64", "f32", "s32", "s24", "s16", "u8".
const char* OutputFormatName(OutputSampleFormat format);
bool ParseOutputFormat(const std::string& text, OutputSampleFormat* format);
// The names, comma-separated ("f64, f32, .."), for messages.
std::string OutputFormatNames();

// libsndfile's subtype (SF_FORMAT_DOUBLE ..) of the format.
int OutputFormatSubtype(OutputSampleFormat format);
// The band file format that keeps a file's samples as they are, from its
// libsndfile format word: its own sample format where a WAV file can hold
// it, else the nearest that holds every value (16-bit for signed 8-bit and
// companded data, 24-bit for 20-bit codecs, 32-bit float for lossy codecs).
OutputSampleFormat OutputFormatOf(int sndfileFormat);
// Whether the format stores integers (clipped at full scale when written).
bool IsIntegerFormat(OutputSampleFormat format);

}  // namespace trivo
