#include "shell/parameter_records.h"

#include <cstdio>
#include <cstring>

#include "engine/settings.h"

namespace trivo {
namespace {

struct ListItem {
  const char* text;
  ValueTable::Slot slot;
};

using S = ValueTable::Slot;

constexpr ListItem kPrototypeItems[] = {
    {"Bessel", S::kBesselSlot},
    {"Butterworth", S::kButterworthSlot},
    {"Linkwitz-Riley", S::kLinkwitzRileySlot},
};
constexpr ListItem kFilterKindItems[] = {
    {"Low Pass", S::kLowPassSlot},
    {"High Pass", S::kHighPassSlot},
    {"Band Pass", S::kBandPassSlot},
    {"All Pass", S::kAllPassSlot},
};
constexpr ListItem kLinkwitzRileySlopes[] = {
    {"12 dB/oct", S::kOrder2Slot},
    {"24 dB/oct", S::kOrder4Slot},
    {"36 dB/oct", S::kOrder6Slot},
    {"48 dB/oct", S::kOrder8Slot},
};
constexpr ListItem kButterworthSlopes[] = {
    {"6 dB/oct", S::kOrder1Slot},  {"12 dB/oct", S::kOrder2Slot}, {"18 dB/oct", S::kOrder3Slot},
    {"24 dB/oct", S::kOrder4Slot}, {"36 dB/oct", S::kOrder6Slot}, {"48 dB/oct", S::kOrder8Slot},
};
constexpr ListItem kBesselSlopes[] = {
    {"12 dB/oct", S::kOrder2Slot},
    {"18 dB/oct", S::kOrder3Slot},
    {"24 dB/oct", S::kOrder4Slot},
};

template <int N>
constexpr int Count(const ListItem (&)[N]) {
  return N;
}

enum class Record { kNone, kRange, kSwitch, kPrototypes, kFilterKinds, kSlopes, kLocks };

struct Announced {
  std::int32_t index;
  const char* name;  // the two "[1-%d]" names are formatted with their counts
  std::int32_t kind;
  std::int32_t valueSize;
  Record record;
  double maximum;
  double minimum;
};

constexpr Announced kAnnounced[] = {
    {kParamPinType, "Pin Type", kv::kParamPinFormat, 60, Record::kNone, 0, 0},
    {kParamBypass, "Bypass", kv::kParamSwitch, 4, Record::kSwitch, 0, 0},
    {kParamMute, "Mute ", kv::kParamSwitch, 4, Record::kSwitch, 0, 0},
    {kParamLinkChannels, "Link Channel", kv::kParamSwitch, 4, Record::kSwitch, 0, 0},
    {kParamCurrentChannel, "Current Ch [1-%d]", kv::kParamInteger, 4, Record::kRange, 2, 1},
    {kParamMasterGain, "Master Gain Ch [dB]", kv::kParamReal, 8, Record::kRange, 10, -10},
    {kParamMuteAll, "Mute All Band", kv::kParamSwitch, 4, Record::kSwitch, 0, 0},
    {kParamCurrentBand, "Current Band [1-%d]", kv::kParamInteger, 4, Record::kRange, 4, 1},
    {kParamBandGain, "Band Gain [dB]", kv::kParamReal, 8, Record::kRange, 18, -18},
    {kParamLowFrequency, "Low freq [Hz]", kv::kParamReal, 8, Record::kRange, 22000, 5},
    {kParamHighFrequency, "High freq [Hz]", kv::kParamReal, 8, Record::kRange, 22000, 5},
    {kParamPrototype, "Filter Protorype", kv::kParamInteger, 4, Record::kPrototypes, 0, 0},
    {kParamFilterKind, "Filter Type", kv::kParamInteger, 4, Record::kFilterKinds, 0, 0},
    {kParamSlope, "Filter Slope", kv::kParamInteger, 4, Record::kSlopes, 0, 0},
    {kParamInvertPhase, "Invert Phase", kv::kParamSwitch, 4, Record::kSwitch, 0, 0},
    {kParamDelay, "Band Delay [sample]", kv::kParamInteger, 4, Record::kRange, kMaxDelaySamples, 0},
    {kParamFftFloor, "FFT Out Range (Lim Inf)", kv::kParamInteger, 4, Record::kRange, 0, -200},
    {kParamBandActive, "Activate Band", kv::kParamSwitch, 4, Record::kSwitch, 0, 0},
    {kParamCrossoverLocks, "Lock Crossover", kv::kParamCrossoverLocks, 12, Record::kLocks, 0, 0},
};

const Announced* FindAnnounced(std::int32_t index) {
  for (const Announced& a : kAnnounced) {
    if (a.index == index) return &a;
  }
  return nullptr;
}

void CopyText(char* out, std::size_t capacity, const char* text) {
  std::strncpy(out, text, capacity - 1);
  out[capacity - 1] = '\0';
}

void BuildList(const ListItem* items, int count, const ValueTable& table, ValueListRecords& out) {
  std::memset(&out, 0, sizeof out);
  out.list.two = 2;
  out.list.sixteen = 16;
  out.list.entryCount = count;
  out.list.entries = out.entries;
  for (int i = 0; i < count; ++i) {
    CopyText(out.entries[i].text, sizeof out.entries[i].text, items[i].text);
    out.entries[i].value = table.At(items[i].slot);
  }
}

void BuildRange(double maximum, double minimum, kv::ParamRange& out) {
  std::memset(&out, 0, sizeof out);
  out.one = 1;
  out.thirtyTwo = 32;
  out.oneByte = 1;
  out.zero = 0;
  out.maximum = maximum;
  out.minimum = minimum;
}

void BuildSwitch(kv::ParamSwitch& out) {
  std::memset(&out, 0, sizeof out);
  out.four = 4;
  out.recordSize = 572;
  CopyText(out.onText, sizeof out.onText, "ON");
  CopyText(out.offText, sizeof out.offText, "OFF");
}

void BuildLocks(kv::ParamLockRecord& out) {
  std::memset(&out, 0, sizeof out);
  out.six = 6;
  out.forty = 40;
  out.zero = 0;
  out.zeroByte = 0;
  out.two = 2;
  out.fortyAgain = 40;
}

}  // namespace

void BuildSlopeList(std::int32_t prototype, const ValueTable& table, ValueListRecords& out) {
  switch (prototype) {
    case kLinkwitzRiley:
      BuildList(kLinkwitzRileySlopes, Count(kLinkwitzRileySlopes), table, out);
      break;
    case kButterworth:
      BuildList(kButterworthSlopes, Count(kButterworthSlopes), table, out);
      break;
    case kBessel:
      BuildList(kBesselSlopes, Count(kBesselSlopes), table, out);
      break;
    default:
      BuildList(nullptr, 0, table, out);
      break;
  }
}

bool BuildAnnouncement(std::int32_t index, std::int32_t currentPrototype, const ValueTable& table,
                       ParameterRecords& out) {
  std::memset(&out, 0, sizeof out);
  const Announced* a = FindAnnounced(index);
  if (a == nullptr) return false;

  kv::ParamDescriptor& d = out.descriptor;
  if (index == kParamCurrentChannel) {
    std::snprintf(d.name, sizeof d.name, "Current Ch [1-%d]", kChannelCount);
  } else if (index == kParamCurrentBand) {
    std::snprintf(d.name, sizeof d.name, "Current Band [1-%d]", kBandCount);
  } else {
    CopyText(d.name, sizeof d.name, a->name);
  }
  d.one = 1;
  d.kind = a->kind;
  d.valueSize = a->valueSize;
  d.index = a->index;

  switch (a->record) {
    case Record::kNone:
      d.record = nullptr;
      break;
    case Record::kRange:
      BuildRange(a->maximum, a->minimum, out.range);
      d.record = &out.range;
      break;
    case Record::kSwitch:
      BuildSwitch(out.toggle);
      d.record = &out.toggle;
      break;
    case Record::kPrototypes:
      BuildList(kPrototypeItems, Count(kPrototypeItems), table, out.values);
      d.record = &out.values.list;
      break;
    case Record::kFilterKinds:
      BuildList(kFilterKindItems, Count(kFilterKindItems), table, out.values);
      d.record = &out.values.list;
      break;
    case Record::kSlopes:
      BuildSlopeList(currentPrototype, table, out.values);
      d.record = &out.values.list;
      break;
    case Record::kLocks:
      BuildLocks(out.locks);
      d.record = &out.locks;
      break;
  }
  return true;
}

void BuildSlopeListReplacement(std::int32_t prototype, const ValueTable& table,
                               ParameterRecords& out) {
  std::memset(&out, 0, sizeof out);
  BuildSlopeList(prototype, table, out.values);
  out.descriptor.index = kParamSlope;
  out.descriptor.record = &out.values.list;
}

}  // namespace trivo
