#pragma once

// The platform side's callbacks into the game. Any thread may call them: each one only queues
// its effect to the drawing thread, which applies it at the start of the next frame, so the game
// state is never written while a frame reads it.

/// The platform's vertical view zoom: `text` starts with a decimal integer n (0 when it does not,
/// or when `text` is null); the zoom becomes n + 1 percent, animated by the running scene.
void ScaleMyView(const char* text);
/// A rewarded video is ready: shows a message box and stores the flag as true.
void isAdColonyAdAvailable();
/// The rewarded video was watched: shows a message box and stores the flag as false.
void AdColonyVideoShown();

/// The n of a zoom report: the leading decimal integer (sign allowed, spaces skipped), 0 when
/// there is none, clamped to the int range.
int parseViewScaleReport(const char* text);
