#pragma once

// The introduction video's player module ("suite_introvideo" in the program
// folder), which the program-information dialog loads when it has a video to
// play.

#include <QString>

class QLabel;
class QObject;

// Plays the video at `path` into `surface`, scaled to it; returns the player
// (a QMediaPlayer owned by `owner`, with a stop() slot).
using PlayIntroVideoFunction = QObject *(*)(QObject *owner, QLabel *surface, const QString &path);
inline constexpr const char *PlayIntroVideoSymbol = "suite_playIntroVideo";
inline constexpr const char *IntroVideoModule = "suite_introvideo";
