/*
 * Translates the output sample formats to and from their command-line names and libsndfile
 * subtypes. Parsing and listing both walk kAll and take the text from OutputFormatName, so the
 * accepted names and those shown in messages agree. A new format needs an entry in kAll and a case
 * in both switches over the enum. OutputFormatOf goes the other way and maps many subtypes to few
 * formats.
 */
#include "host/sample_file_format.h"

#include <sndfile.h>

namespace trivo {
namespace {

constexpr OutputSampleFormat kAll[] = {OutputSampleFormat::kFloat64, OutputSampleFormat::kFloat32,
                                       OutputSampleFormat::kInt32,   OutputSampleFormat::kInt24,
                                       OutputSampleFormat::kInt16,   OutputSampleFormat::kUInt8};

}  // namespace

const char* OutputFormatName(OutputSampleFormat format) {
  switch (format) {
    case OutputSampleFormat::kFloat64: return "f64";
    case OutputSampleFormat::kFloat32: return "f32";
    case OutputSampleFormat::kInt32: return "s32";
    case OutputSampleFormat::kInt24: return "s24";
    case OutputSampleFormat::kInt16: return "s16";
    case OutputSampleFormat::kUInt8: return "u8";
  }
  // Reached only by a value that is none of the enumerators; OutputFormatSubtype falls back to
  // 64-bit float as well.
  return "f64";
}

// The match is exact, so "F32" is refused, and *format is left unchanged when nothing matches.
bool ParseOutputFormat(const std::string& text, OutputSampleFormat* format) {
  for (OutputSampleFormat f : kAll) {
    if (text == OutputFormatName(f)) {
      *format = f;
      return true;
    }
  }
  return false;
}

std::string OutputFormatNames() {
  std::string names;
  for (OutputSampleFormat f : kAll) names += (names.empty() ? "" : ", ") + std::string(OutputFormatName(f));
  return names;
}

int OutputFormatSubtype(OutputSampleFormat format) {
  switch (format) {
    case OutputSampleFormat::kFloat64: return SF_FORMAT_DOUBLE;
    case OutputSampleFormat::kFloat32: return SF_FORMAT_FLOAT;
    case OutputSampleFormat::kInt32: return SF_FORMAT_PCM_32;
    case OutputSampleFormat::kInt24: return SF_FORMAT_PCM_24;
    case OutputSampleFormat::kInt16: return SF_FORMAT_PCM_16;
    case OutputSampleFormat::kUInt8: return SF_FORMAT_PCM_U8;
  }
  return SF_FORMAT_DOUBLE;
}

OutputSampleFormat OutputFormatOf(int sndfileFormat) {
  // The format word also holds the container and byte order; the mask leaves the subtype, so a
  // float WAV and a float AIFF give the same result.
  switch (sndfileFormat & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_DOUBLE: return OutputSampleFormat::kFloat64;
    case SF_FORMAT_FLOAT: return OutputSampleFormat::kFloat32;
    case SF_FORMAT_PCM_32: return OutputSampleFormat::kInt32;
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_DWVW_24:
    case SF_FORMAT_ALAC_20:
    case SF_FORMAT_ALAC_24: return OutputSampleFormat::kInt24;
    case SF_FORMAT_ALAC_32: return OutputSampleFormat::kInt32;
    // Only unsigned 8-bit data stays at 8 bits, because 8-bit WAV samples are unsigned; signed
    // 8-bit data goes to 16 bits below.
    case SF_FORMAT_PCM_U8: return OutputSampleFormat::kUInt8;
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
    case SF_FORMAT_IMA_ADPCM:
    case SF_FORMAT_MS_ADPCM:
    case SF_FORMAT_GSM610:
    case SF_FORMAT_G721_32:
    case SF_FORMAT_G723_24:
    case SF_FORMAT_G723_40:
    case SF_FORMAT_DWVW_12:
    case SF_FORMAT_DWVW_16:
    case SF_FORMAT_DPCM_8:
    case SF_FORMAT_DPCM_16:
    case SF_FORMAT_ALAC_16:
    case SF_FORMAT_NMS_ADPCM_16:
    case SF_FORMAT_NMS_ADPCM_24:
    case SF_FORMAT_NMS_ADPCM_32: return OutputSampleFormat::kInt16;
    default: return OutputSampleFormat::kFloat32;  // Vorbis, Opus, MPEG and the rest
  }
}

bool IsIntegerFormat(OutputSampleFormat format) {
  // Defined by exclusion, so any format added to the enum counts as integer unless it is named
  // here.
  return format != OutputSampleFormat::kFloat64 && format != OutputSampleFormat::kFloat32;
}

}  // namespace trivo
