/*
 * Turns real time into a position within a clip, counted in frames. `Update` opens the clip
 * whenever its name differs from `_opened`, and otherwise reports a failure or moves the position
 * on. Pictures are decoded on request, outside that path, so a damaged frame is only flagged there
 * and the next `Update` raises the failure.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/assets.h"
#include "platform/video/theora_clip.h"

namespace ember {

VideoPlayer::VideoPlayer(std::string clip, bool loop) : clip(std::move(clip)), loop(loop) {}

VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::IsPrepared() const { return _video && _opened == clip; }

void VideoPlayer::Play() {
  if (IsPrepared() && !loop && _position >= FrameCount()) _position = 0;
  _playing = true;
}

void VideoPlayer::Stop() {
  _playing = false;
  _position = 0;
}

int VideoPlayer::Frame() const {
  const int frame = static_cast<int>(_position);
  if (!IsPrepared()) return frame;
  return loop ? frame % FrameCount() : std::min(frame, FrameCount() - 1);
}

void VideoPlayer::SetFrame(int frame) {
  _position = std::max(frame, 0);
  // `Frame` wraps or clamps the stored value: in a clip of 100 frames, 130 becomes 30 when looping
  // and 99 when not. Before the clip is open it passes unchanged, and `Open` repeats this step.
  _position = Frame();
}

int VideoPlayer::FrameCount() const { return IsPrepared() ? _video->FrameCount() : 0; }

float VideoPlayer::Length() const {
  return IsPrepared() ? static_cast<float>(FrameCount() / _video->FrameRate()) : 0;
}

float VideoPlayer::Elapsed() const {
  return IsPrepared() ? static_cast<float>(_position / _video->FrameRate()) : 0;
}

Vec2i VideoPlayer::Size() const { return IsPrepared() ? _video->Size() : Vec2i{0}; }

std::shared_ptr<const Picture> VideoPlayer::CurrentPicture() {
  if (!IsPrepared()) return nullptr;
  if (_pictureFrame != Frame()) {
    _pictureFrame = Frame();
    _picture = _video->Decode(_pictureFrame);
    if (!_picture) _damaged = true;
  }
  return _picture;
}

void VideoPlayer::Update() {
  if (_opened != clip) {
    Open();
  } else if (_damaged || (_playing && !_video)) {
    Fail();
  } else if (_playing) {
    Advance();
  }
}

void VideoPlayer::Open() {
  // Noted before the read, so that a missing clip is not read again at each update.
  _opened = clip;
  _pictureFrame = -1;
  _damaged = _failed = false;
  const auto bytes = Assets::Read(fmt::format("video/{}.ogv", clip));
  _video = bytes ? TheoraClip::Open(*bytes) : nullptr;
  _position = Frame();
  if (!_video && !clip.empty()) Fail();
}

void VideoPlayer::Advance() {
  _position += Time::RealDelta() * _video->FrameRate();
  if (_position < FrameCount()) return;
  const bool finished = !loop;
  // A finished clip rests at `FrameCount`, which tells `Play` to rewind, while a loop keeps its
  // overshoot: 100.5 of 100 becomes 0.5.
  _position = finished ? FrameCount() : std::fmod(_position, FrameCount());
  _playing = !finished;
  LoopPointReached.Raise();
  if (finished) Finished.Raise();
}

void VideoPlayer::Fail() {
  // Calling `Play` after a failure raises `Failed` again, but logs nothing more for the same clip.
  if (!_failed) Log::Error("Cannot play the video \"{}\"", clip);
  _video.reset();
  _playing = _damaged = false;
  _failed = true;
  Failed.Raise();
}

}  // namespace ember
