// (replaced by the document file code)
