// The crossover engine's facade: the settings of one effect instance with the
// one setter per setting, the parameter dispatcher, whole-record application,
// and the lifecycle of the designed filters and processing buffers.
//
// Every setter compares the new value with the stored one first (before any
// clamping) and returns 0 at once when they are equal. Otherwise it clamps,
// stores, tells the host (HostPort::ParameterChanged) under its condition,
// shows the value through the observer, follows the lock and link rules and
// returns 0 (nothing to do), 1 (refresh the response) or 2 (redesign the
// filters, then refresh). The caller acts on the result; SetParameter and
// ApplySettings do so themselves.
//
// Arguments: channel 0..1, band 0..3, lock number 1..3 (lock k joins bands
// k-1 and k counted from 0), then the value, then how far the change goes
// (engine/propagation.h): kLockWalk lets it walk along locked crossover
// points, kLinked repeats it on the other channel while linkChannels is on.
// A channel, band or lock number outside its range does nothing and returns 0.
//
// Thread: everything but Process runs on the caller's thread (the host's
// parameter calls or the editor's window thread); whatever Process must not
// see halfway (delay lines, filter memories, designs) is changed inside the
// host's critical-change bracket. Process runs on the processing thread
// between Start and Stop; it allocates nothing and takes no lock.
#pragma once

#include <cstdint>

#include "engine/host_parameters.h"
#include "engine/host_port.h"
#include "engine/processing_buffers.h"
#include "engine/propagation.h"
#include "engine/sample_block.h"
#include "engine/settings.h"
#include "engine/settings_observer.h"

namespace trivo {

struct ChannelImage;  // engine/channel_image.h

// ApplySettings modes.
enum ApplyMode : int {
  kApplyCopyChannel = 0,   // index: destination channel, record: source channel
  kApplyStorePreset = 1,   // index: preset 0..2, record: channel to store
  kApplyRecallPreset = 2,  // index: destination channel, record: preset 0..2
  kApplyChannelImage = 3,  // index: destination channel, record: const ChannelSettings*
};

class Crossover {
 public:
  // Band defaults for the sample rate, both chains empty with zero memories
  // (identity taps, counts 0), then every band designed.
  Crossover(HostPort& host, int sampleRate, double fullScale);
  // Releases the buffers and every delay line.
  ~Crossover();
  Crossover(const Crossover&) = delete;
  Crossover& operator=(const Crossover&) = delete;

  CrossoverSettings& settings() { return settings_; }
  const CrossoverSettings& settings() const { return settings_; }
  int sampleRate() const { return sampleRate_; }
  double fullScale() const { return fullScale_; }
  bool running() const { return running_; }
  // The host, for callers that bracket their own work on the live filters.
  HostPort& host() { return host_; }
  // Editor and display effects of the setters; null for none. Not owned.
  void SetObserver(SettingsObserver* observer) { observer_ = observer; }

  // Instance-wide settings.
  int SetBypass(int v);
  int SetMute(int v);
  int SetLinkChannels(int v);
  int SetCurrentChannel(int v);  // 1..2
  int SetCurrentBand(int v);     // 1..4
  int SetFftFloor(int v);

  // Channel settings.
  int SetMuteAll(int ch, int v, Propagation how);
  int SetMasterGain(int ch, double v, Propagation how);

  // Band settings.
  int SetBandGain(int ch, int band, double v, Propagation how);
  int SetLowFrequency(int ch, int band, double v, Propagation how);
  int SetHighFrequency(int ch, int band, double v, Propagation how);
  int SetPrototype(int ch, int band, int v, Propagation how);
  int SetFilterKind(int ch, int band, int v, Propagation how);
  int SetSlopeOrder(int ch, int band, int v, Propagation how);
  int SetDelay(int ch, int band, int v, Propagation how);
  int SetInvertPhase(int ch, int band, int v, Propagation how);
  int SetBandLock(int ch, int band, int v, Propagation how);
  int SetBandActive(int ch, int band, int v, Propagation how);
  int SetCrossoverLock(int ch, int lock, int v, Propagation how);

  // Host parameter index 1..20 (0, the pin format, is the shell's) with the
  // address of its value (int, double for 5, 8, 9, 10, three ints for 20):
  // the setter for the current channel and band with kLockWalkAndLink, then a
  // redesign and/or response refresh as its result asks. Unknown indices and
  // a null value do nothing.
  void SetParameter(int index, const void* value);

  // Applies a channel, a preset or a channel image (ApplyMode) through the
  // setters in their fixed order, then redesigns and refreshes; mode 1 only
  // stores a preset. Unknown modes and out-of-range indices do nothing.
  void ApplySettings(int mode, int index, std::intptr_t record);
  void CopyChannel(int destination, int source);
  void StorePreset(int preset, int channel);
  void RecallPreset(int channel, int preset);
  void ApplyChannelImage(int channel, const ChannelSettings& image);
  void ApplyChannelImage(int channel, const ChannelImage& image);

  // Designs every band for the current sample rate (inside the host bracket).
  void DesignBandFilters();
  // Stores the rate, pulls every band's frequencies below the new Nyquist
  // limit through the setters, then redesigns and refreshes.
  void ChangeSampleRate(int rate);

  // Start: running, block buffers of blockLength, filter memories, delay lines
  // and spectrum histories zeroed. Stop: not running, buffers released.
  void Start(int blockLength);
  void Stop();
  // Re-sizes the block buffers of a running instance (a pin format change)
  // without touching filter memories, delay lines or histories.
  void ResizeBlockBuffers(int blockLength);
  // One block: two input pins, eight output pins (left bands 1-4, right 1-4).
  void Process(const SampleBlock inputs[2], const SampleBlock outputs[8]);

 private:
  bool IsCurrentChannel(int ch) const { return ch == settings_.CurrentChannelIndex(); }
  bool IsCurrentBand(int ch, int band) const {
    return IsCurrentChannel(ch) && band == settings_.CurrentBandIndex();
  }
  bool LinkApplies(Propagation how) const {
    return (how & kLinked) != 0 && settings_.linkChannels != 0;
  }
  BandSettings& Band(int ch, int band) { return settings_.channels[ch].bands[band]; }
  void Notify(int index) { host_.ParameterChanged(index); }
  void SendBandGroup();
  void ReleaseLocksOf(int ch, int band, bool releaseBelow, bool releaseAbove);
  // A band coming back from silence: current-chain filter memories zeroed, a
  // pending crossfade dropped, and the delay line zeroed when asked, for the
  // bands [firstBand, lastBand] of the channels [firstCh, lastCh].
  void ResetBandMemories(int firstCh, int lastCh, int firstBand, int lastBand, bool delayLines);
  void ApplyImage(int ch, const ChannelImage& image);
  void ApplyImageToChannel(int ch, const ChannelImage& image);
  void SetImageEdges(int ch, int band, const ChannelImage& image, Propagation how);
  void RefreshAfter(int result);

  HostPort& host_;
  SettingsObserver* observer_ = nullptr;
  SettingsObserver silentObserver_;  // stands in while no observer is set
  CrossoverSettings settings_;
  ProcessingBuffers buffers_{};
  int sampleRate_;
  double fullScale_;
  double inverseFullScale_;
  bool running_ = false;

  SettingsObserver& Show() { return observer_ ? *observer_ : silentObserver_; }
};

}  // namespace trivo
