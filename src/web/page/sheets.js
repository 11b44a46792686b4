// The sprite sheets: the same PNG files the desktop game ships, decoded here
// without any colour conversion, so the core gets the very same pixels.
async function pixelsOf(url) {
  const response = await fetch(url);
  if (!response.ok) return null;
  const bitmap = await createImageBitmap(await response.blob(),
    { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  return context.getImageData(0, 0, bitmap.width, bitmap.height);
}

// Gives every sheet its picture; a sheet whose file is missing stays blank.
export async function loadSheets(game) {
  const ids = [...Array(game.sheetCount()).keys()];
  const files = ids.map((id) => game.sheetFile(id));
  const pictures = await Promise.all(files.map((f) => pixelsOf(`sprites/${f}.png`)));
  pictures.forEach((picture, id) => { if (picture) game.setSheet(id, picture); });
}
