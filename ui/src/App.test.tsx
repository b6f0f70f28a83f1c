import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { App } from './App';

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

describe('App', () => {
  it('shows the version the back end reports', async () => {
    window.__corvane__ = { invoke: () => Promise.resolve({ version: '0.5.1', steam: false }) };
    render(<App />);
    expect(await screen.findByText('Version 0.5.1')).toBeTruthy();
    expect(screen.getByRole('heading').textContent).toBe('Corvane College Rizadode');
  });

  it('shows the back end message word for word when the call fails', async () => {
    window.__corvane__ = { invoke: () => Promise.reject('no save is open') };
    render(<App />);
    expect((await screen.findByRole('alert')).textContent).toBe('no save is open');
  });
});
