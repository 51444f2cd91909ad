#pragma once

#include "Paint.h"

#include <string>

namespace Art
{

/// An MP4 file of `count` pictures, 24 to the second.
void WriteVideo(const std::string& path, int count, const std::function<Picture(int)>& pictureAt);

/// An MP3 file with one channel. `wave` takes seconds and answers a value from -1 to 1.
void WriteSound(const std::string& path, float seconds, const std::function<float(float)>& wave);

} // namespace Art
