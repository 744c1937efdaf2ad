#pragma once

class QelImage;

/// Sends a germ or thorn that came free into the dustbin: up over the patient layer, a swing out
/// to the left while it turns, then down into the bin's mouth, shrinking, and out of sight.
/// `picture` is a child of the patient layer.
void binFlight(QelImage* picture);
