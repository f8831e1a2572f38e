#pragma once

// The explanatory pictures of the regulation window: the equivalent circuit
// and the phasor diagram of each of its two cases, drawn rather than loaded.

#include <QWidget>

namespace caldrimont {

class RegDropDiagram : public QWidget {
    Q_OBJECT
public:
    enum Kind {
        SendingCircuit,    // series impedance, sending-end voltage known
        SendingPhasors,
        ReceivingCircuit,  // C/6 – 2C/3 – C/6 network, receiving-end voltage known
        ReceivingPhasors,
    };
    explicit RegDropDiagram(Kind kind, QWidget *parent = nullptr);
    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
};

}  // namespace caldrimont
