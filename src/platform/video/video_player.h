#pragma once

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/signal.h"
#include "platform/graphics/picture.h"

namespace ember {

class TheoraClip;

// Plays a silent clip on the real-time clock while it is enabled. It draws nothing itself, and
// decodes only the frames that `CurrentPicture` is asked for.
class VideoPlayer final : public Component {
 public:
  explicit VideoPlayer(std::string clip = {}, bool loop = false);
  ~VideoPlayer() override;

  // A player opens its clip by itself, in its first update after `clip` was set.
  bool IsPrepared() const;
  bool HasFailed() const { return _failed && _opened == clip; }

  // Goes on from the current frame, or from the beginning once the clip has finished.
  void Play();
  void Pause() { _playing = false; }
  // Also rewinds.
  void Stop();
  bool IsPlaying() const { return _playing; }

  int Frame() const;
  // May be set before the player is prepared. Past the end, a looping clip wraps round.
  void SetFrame(int frame);

  // These are zero, or null, until the player is prepared.
  int FrameCount() const;
  float Length() const;
  float Elapsed() const;
  Vec2i Size() const;
  std::shared_ptr<const Picture> CurrentPicture();

  // "tutorial" is video/tutorial.ogv.
  std::string clip;
  bool loop;

  // Each time that the end is reached, looping or not.
  Signal<> LoopPointReached;
  // The end of a clip that does not loop.
  Signal<> Finished;
  // The clip is missing or damaged; the player has stopped.
  Signal<> Failed;

 private:
  void Update() override;

  void Open();
  void Advance();
  void Fail();

  std::string _opened;
  std::unique_ptr<TheoraClip> _video;
  std::shared_ptr<const Picture> _picture;
  int _pictureFrame = -1;
  double _position = 0;  // In frames.
  bool _playing = false;
  bool _damaged = false;
  bool _failed = false;
};

}  // namespace ember
