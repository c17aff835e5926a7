#include "frmtm.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

FrmTm::FrmTm() : SimForm(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("试题"));
    auto *layout = new QVBoxLayout(this);
    LblBiao = new QLabel(this);
    LblBiao->setTextFormat(Qt::PlainText);
    RtbTM = new QTextEdit(this);
    RtbTM->setReadOnly(true);
    RtbTM->setAcceptRichText(false);
    LblUnit = new QLabel(this);
    LblUnit->setTextFormat(Qt::PlainText);
    LblUnit->setWordWrap(true);
    layout->addWidget(LblBiao);
    layout->addWidget(RtbTM, 1);
    layout->addWidget(LblUnit);
}

void FrmTm::formLoad()
{
    // Least form: a fixed size; the question bar's own layout comes later.
    m_rect = {0, 0, twips::sx(6000), twips::sy(2400)};
    twips::place(this, m_rect);
}

double FrmTm::Left() const
{
    return m_rect.left;
}

double FrmTm::Top() const
{
    return m_rect.top;
}

double FrmTm::Width() const
{
    return m_rect.width;
}

double FrmTm::Height() const
{
    return m_rect.height;
}

void FrmTm::move(double left, double top)
{
    m_rect.left = left;
    m_rect.top = top;
    twips::place(this, m_rect);
}

void FrmTm::raiseTopmost()
{
    if (isVisible())
        raise();
}
