#pragma once

// The declaration for the tax authority about VAT and related matters ("ÁfaNyilatkozat")
// of a registration request's data sheet, with the combination rules the tax authority
// applies to it.

#include "core/model/UDocUtils.h"
#include "core/model/Utv4XMLGenerator.h"

namespace tv::request {

class TÁFANyilatkozat : public TtvParentedNodeHandler
{
public:
    TÁFANyilatkozat(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // The request's company form; some declarations depend on it.
    TFirmTypeID Cégforma() const { return FCégforma; }
    void SetCégforma(TFirmTypeID Value);

    // "a-pont" holds the code "1", "2" or "3"; every other child is a box, marked when
    // its text is not empty.
    TtvParentedNodeHandler *a_pont = nullptr;
    TtvParentedNodeHandler *b_pont_1 = nullptr;
    TtvParentedNodeHandler *b_pont_g = nullptr;
    TtvParentedNodeHandler *b_pont_h = nullptr;
    TtvParentedNodeHandler *b_pont_i = nullptr;
    TtvParentedNodeHandler *b_pont_j = nullptr;
    TtvParentedNodeHandler *b_pont_k = nullptr;
    TtvParentedNodeHandler *b_pont_l = nullptr;
    TtvParentedNodeHandler *b_pont_m = nullptr;
    TtvParentedNodeHandler *b_pont_r = nullptr;
    TtvParentedNodeHandler *b_pont_n = nullptr;
    TtvParentedNodeHandler *b_pont_s = nullptr;
    TtvParentedNodeHandler *b_pont_t = nullptr;
    TtvParentedNodeHandler *b_pont_v = nullptr;
    TtvParentedNodeHandler *b_pont_p = nullptr;
    TtvParentedNodeHandler *c_pont_6 = nullptr;
    TtvParentedNodeHandler *c_pont_2 = nullptr;
    TtvParentedNodeHandler *c_pont_7 = nullptr;
    TtvParentedNodeHandler *c_pont_8 = nullptr;
    TtvParentedNodeHandler *c_pont_5 = nullptr;
    TtvParentedNodeHandler *e_pont_1 = nullptr;
    TtvParentedNodeHandler *e_pont_9 = nullptr;
    TtvParentedNodeHandler *e_pont_7 = nullptr;
    TtvParentedNodeHandler *e_pont_8 = nullptr;
    TtvParentedNodeHandler *f_pont_penzforgalom = nullptr;
    TtvParentedNodeHandler *g_pont_1 = nullptr;
    TtvParentedNodeHandler *g_pont_2 = nullptr;
    TtvParentedNodeHandler *i_pont = nullptr;
    TtvParentedNodeHandler *j_pont = nullptr;
    TtvParentedNodeHandler *j_pont_2 = nullptr;
    TtvParentedNodeHandler *k_pont_1 = nullptr;
    TtvParentedNodeHandler *k_pont_2 = nullptr;
    TtvParentedNodeHandler *m_pont_1 = nullptr;
    TtvParentedNodeHandler *m_pont_2 = nullptr;

protected:
    void DoQueryState() override;

private:
    TFirmTypeID FCégforma = 0;
};

} // namespace tv::request
