// The player of the program-information dialog's introduction video, a
// module of its own: the media libraries are loaded only when there is a
// video to play, not with every program that carries the dialog.

#include "shared/dialogs/introvideo/introvideo.h"

#include <QLabel>
#include <QMediaPlayer>
#include <QPixmap>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

extern "C" Q_DECL_EXPORT QObject *suite_playIntroVideo(QObject *owner, QLabel *surface, const QString &path)
{
    // The GStreamer backend of Qt 6.4 dies in its constructor when the
    // GStreamer playback elements are not installed; the FFmpeg backend
    // needs nothing beyond its own plugin.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    auto *player = new QMediaPlayer(owner);
    // Frames go to a sink and are painted into the player's place, which
    // needs no video surface of the windowing system.
    auto *sink = new QVideoSink(player);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, surface, [surface](const QVideoFrame &frame) {
        const QImage image = frame.toImage();
        if (!image.isNull())
            surface->setPixmap(
                QPixmap::fromImage(image).scaled(surface->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
    player->setVideoSink(sink);
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
    return player;
}
