#pragma once
// The music installer logic's ports to its window: the gauge that
// shows progress and status, the track list and the faction boxes, each
// read at the moment the logic asks (they may change while an outside
// program is waited for).
#include <string>

namespace tunepack {

class StatusGauge {
 public:
  virtual ~StatusGauge() = default;
  virtual int Progress() const = 0;
  virtual void SetProgress(int value) = 0;  // the gauge keeps it within its range
  virtual void SetText(const std::string& text) = 0;  // 1251
};

class TrackList {
 public:
  virtual ~TrackList() = default;
  virtual int Count() const = 0;
  // The MP3 path at position (from 0), in the system's encoding.
  virtual std::string Entry(int position) const = 0;
};

class FactionBoxes {
 public:
  virtual ~FactionBoxes() = default;
  // Whether the box of the faction at position (0..5, see factions.h) is ticked.
  virtual bool Ticked(int faction) const = 0;
};

}  // namespace tunepack
